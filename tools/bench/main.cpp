// tavro-bench: measures the game's speed.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Bench.h"

namespace {

// Measures run in this order, whatever the order of the arguments. The names are also the values
// that the command line accepts.
const std::vector<std::pair<std::string, void (*)(bench::Report&)>> kMeasures{
    {"campaign", bench::MeasureCampaign},         {"start", bench::MeasureStart},
    {"crowd-sim", bench::MeasureCrowdSimulation}, {"crowd-frame", bench::MeasureCrowdFrame},
    {"figures", bench::MeasureFigures},
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures the speed of Tavro and Zumbit. Pictures are drawn offscreen at 540x960.");
    bool json = false;
    std::vector<std::string> chosen;
    app.add_flag("--json", json, "End with the figures as one JSON object");
    app.add_option("measures", chosen, "The measures to run; all by default")->check(CLI::IsMember(kMeasures));
    // An empty group hides the option from the help; the start measure passes it to the copy of
    // the program that it spawns.
    const CLI::Option* firstPicture = app.add_flag(bench::kFirstPictureOption)->group("");
    CLI11_PARSE(app, argc, argv);

    try {
        // A spawned copy shows its picture and leaves before any measure runs, or it would spawn
        // copies in turn.
        if (*firstPicture) {
            bench::ShowFirstPicture();
            return 0;
        }
        bench::Report report;
        for (const auto& [name, measure] : kMeasures) {
            // The loop goes over the table, so a name given twice still runs once.
            if (chosen.empty() || std::ranges::count(chosen, name) > 0) measure(report);
        }
        if (json) fmt::print("{}\n", report.Json());
        return 0;
    } catch (const platform::Failure& failure) {
        platform::Warn(failure.what());
        return 1;
    }
}
