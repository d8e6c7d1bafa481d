#pragma once
// What every measure shares. To add one, write a function that takes the Report and list it in main.cpp.

#include <ctime>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace bench {

/// The figures of one run, in the order they were measured.
class Report {
public:
    /// Prints it too. `name` ends in its unit, as in "crowd_frame_ms".
    void Add(std::string name, double value);

    /// One object on one line.
    std::string Json() const;

private:
    std::vector<std::pair<std::string, double>> figures;
};

/// The times that one piece of work took, in milliseconds.
class Timings {
public:
    /// CLOCK_THREAD_CPUTIME_ID suits work that never waits: it leaves out the turns of other programs.
    explicit Timings(clockid_t clock = CLOCK_MONOTONIC) : clock(clock) {}

    void Start() { start = Now(); }
    /// Notes the time since Start.
    void Stop();
    void Time(const platform::Action& work);

    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }

private:
    double Now() const;

    clockid_t clock;
    double start = 0;
    std::vector<double> milliseconds;
};

/// Its peak memory is that of the whole process, so it must be the first.
void MeasureCampaign(Report& report);
void MeasureStart(Report& report);
void MeasureCrowdSimulation(Report& report);
void MeasureCrowdFrame(Report& report);
void MeasureFigures(Report& report);

/// The option that makes this program the process which MeasureStart times, and what it then does.
constexpr const char* kFirstPictureOption = "--first-picture";
void ShowFirstPicture();

} // namespace bench
