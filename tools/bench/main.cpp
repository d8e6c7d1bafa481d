// tavro-bench: measures the game's speed.

#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Bench.h"

namespace {

const std::map<std::string, void (*)(bench::Report&)> kMeasures{
    {"animators", bench::MeasureAnimators},
    {"crowd", bench::MeasureCrowd},
    {"drawing", bench::MeasureDrawing},
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures the speed of Tavro and Zumbit. Pictures are drawn offscreen at 540x960.");
    bool json = false;
    std::vector<std::string> chosen;
    app.add_flag("--json", json, "Print the figures as one JSON object");
    app.add_option("measures", chosen, "The measures to run; all by default")->check(CLI::IsMember(kMeasures));
    CLI11_PARSE(app, argc, argv);

    try {
        bench::Report report;
        for (const auto& [name, measure] : kMeasures) {
            if (chosen.empty() || std::ranges::count(chosen, name) > 0) measure(report);
        }
        fmt::print("{}", json ? report.Json() + "\n" : report.Table());
        return 0;
    } catch (const platform::Failure& failure) {
        platform::Warn(failure.what());
        return 1;
    }
}
