/*
 * Prints and keeps named figures, and turns repeated timings into percentiles. Each Stop adds one
 * sample, measured from the latest Start.
 */
#include "Bench.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace bench {

void Report::Add(std::string name, double value) {
    fmt::print("{:<28}{:>12.3f}\n", name, value);
    figures.emplace_back(std::move(name), value);
}

std::string Report::Json() const {
    std::vector<std::string> members;
    for (const auto& [name, value] : figures) members.push_back(fmt::format("\"{}\":{:.3f}", name, value));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

double Timings::Now() const {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void Timings::Stop() {
    milliseconds.push_back(Now() - start);
}

void Timings::Time(const platform::Action& work) {
    Start();
    work();
    Stop();
}

double Timings::Percentile(double percent) const {
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    // Picks the nearest actual sample and never interpolates: with 60 samples the median's rank is
    // 29.5, which rounds to index 30. There must be at least one sample.
    return sorted.at(size_t(std::lround(percent / 100 * double(sorted.size() - 1))));
}

} // namespace bench
