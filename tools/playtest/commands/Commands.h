#pragma once
// The tool's commands, a file each.

#include <CLI/CLI.hpp>

#include "playtest/bot/Bot.h"
#include "playtest/commands/Session.h"

namespace playtest {

/// Each describes itself and its arguments on its own subcommand, and gives what to run once they have been read.
using Command = platform::Action(CLI::App& command, Session& session);

Command ScriptCommand;
Command LevelCommand;
Command CampaignCommand;
Command MonkeyCommand;
Command TourCommand;
Command GalleryCommand;

inline const std::pair<const char*, Command*> kCommands[] = {
    {"script", ScriptCommand}, {"level", LevelCommand}, {"campaign", CampaignCommand},
    {"monkey", MonkeyCommand}, {"tour", TourCommand},   {"gallery", GalleryCommand},
};

/// The bot of a command takes pictures only when the tool was given a folder for them.
inline Habits HabitsFor(const CLI::App& command, const Session& session) {
    constexpr float kSecondsBetweenShots = 3;
    const bool takesShots = command.get_parent()->count("--shots") > 0;
    return {.seed = session.options.game.seed, .secondsBetweenShots = takesShots ? kSecondsBetweenShots : 0};
}

} // namespace playtest
