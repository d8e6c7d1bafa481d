/*
 * Opens the script named on the command line and plays it on a new run, with stdout for its
 * output.
 */
#include <fstream>
#include <iostream>

#include "playtest/Script.h"
#include "playtest/commands/Commands.h"

namespace playtest {

platform::Action ScriptCommand(CLI::App& command, Session& session) {
    command.description(
        "Play a step a line: wait SECONDS, tap NAME, drag X1 Y1 X2 Y2 SECONDS, back, shot NAME, texts, "
        "buttons");
    const CLI::Option* file = command.add_option("FILE", "The script")->required();

    return [file, &session] {
        const auto path = file->as<std::string>();
        std::ifstream script(path);
        // On some systems a directory opens like a file, so it is asked about apart. A bad path
        // throws before Start, and so begins no run.
        if (!script || std::filesystem::is_directory(path)) throw StepFailed(path + ": cannot read this script");
        PlayScript(session.Start(), script, path, std::cout);
    };
}

} // namespace playtest
