#pragma once
// What every measure shares. To add one, write a function that takes the Report and list it in main.cpp.

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace bench {

/// The figures of one run, in the order they were measured.
class Report {
public:
    /// `name` ends in its unit, as in "crowd_frame_ms".
    void Add(std::string name, double value) { figures.emplace_back(std::move(name), value); }

    std::string Table() const;
    /// One object on one line.
    std::string Json() const;

private:
    std::vector<std::pair<std::string, double>> figures;
};

/// The times that one piece of work took, in milliseconds.
class Timings {
public:
    void Time(const platform::Action& work);

    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }

private:
    std::vector<double> milliseconds;
};

void MeasureCrowd(Report& report);
void MeasureDrawing(Report& report);
void MeasureAnimators(Report& report);

} // namespace bench
