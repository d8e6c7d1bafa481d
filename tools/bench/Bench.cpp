#include "Bench.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

namespace bench {

std::string Report::Table() const {
    std::string table;
    for (const auto& [name, value] : figures) table += fmt::format("{:<28}{:>12.3f}\n", name, value);
    return table;
}

std::string Report::Json() const {
    std::vector<std::string> members;
    for (const auto& [name, value] : figures) members.push_back(fmt::format("\"{}\":{:.3f}", name, value));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

void Timings::Time(const platform::Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

double Timings::Percentile(double percent) const {
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    return sorted.at(size_t(percent / 100 * double(sorted.size() - 1) + 0.5));
}

} // namespace bench
