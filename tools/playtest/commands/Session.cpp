/*
 * Owns the one run that a command drives, and ends it with a line of JSON and an exit status. Run
 * catches the exceptions a command throws, names the kind of failure in the report, and prints the
 * report either way.
 */
#include "playtest/commands/Session.h"

#include <iostream>

#include "platform/scene/Scenes.h"
#include "playtest/Digest.h"

namespace playtest {

using namespace platform;

Driver& Session::Start(const SetUp& setUp) {
    if (driver) driver->Quit();
    return driver.emplace(options, setUp);
}

int Session::Run(const Action& command) {
    int status = EXIT_SUCCESS;
    try {
        command();
        // Read before Quit, while the run's scene and clock are still there.
        ReportState();
        if (driver) driver->Quit();
    } catch (const StepFailed& error) {
        status = ReportFailure("failed", error);
    } catch (const Stuck& error) {
        status = ReportFailure("stuck", error);
    } catch (const std::exception& error) {
        status = ReportFailure("crashed", error);
    }
    // This is outside the try, so bytes that are not UTF-8 are replaced instead of making dump
    // throw.
    std::cout << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    return status;
}

void Session::ReportState() {
    if (!driver) return;
    report["scene"] = Use<Scenes>().Active().name;
    report["game_seconds"] = std::round(driver->Seconds() * 100) / 100;
    report["digest"] = Digest();
}

int Session::ReportFailure(const char* result, const std::exception& error) {
    Warn(error.what());
    ReportState();
    report["result"] = result;
    report["error"] = error.what();
    return EXIT_FAILURE;
}

} // namespace playtest
