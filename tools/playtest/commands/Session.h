#pragma once

#include <nlohmann/json.hpp>

#include "playtest/Driver.h"

namespace playtest {

/// One call of the tool: its options, the run that its command drives, and the line that it ends with.
class Session {
public:
    /// A run already under way is closed first.
    Driver& Start(const SetUp& setUp = TavroZumbit::SetUpGame);

    /// Runs `command`, then prints the last line. Gives the exit status.
    int Run(const platform::Action& command);

    Options options;
    /// The last line. A command may add members and set a `result` of its own. To fail, it throws StepFailed or Stuck.
    nlohmann::ordered_json report{{"result", "ok"}, {"scene", ""}, {"game_seconds", 0}, {"digest", ""}};

private:
    void ReportState();
    int ReportFailure(const char* result, const std::exception& error);

    std::optional<Driver> driver;
};

} // namespace playtest
