#pragma once
// The tool's commands, a file each.

#include <CLI/CLI.hpp>

#include "playtest/commands/Session.h"

namespace playtest {

/// Each describes itself and its arguments on its own subcommand, and gives what to run once they have been read.
using Command = platform::Action(CLI::App& command, Session& session);

Command ScriptCommand;
Command GalleryCommand;

inline const std::pair<const char*, Command*> kCommands[] = {
    {"script", ScriptCommand},
    {"gallery", GalleryCommand},
};

} // namespace playtest
