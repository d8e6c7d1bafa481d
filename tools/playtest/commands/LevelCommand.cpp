/*
 * Starts the game, skips to the level asked for, has the bot play it, and reports how that attempt
 * ended.
 */
#include "playtest/SavedGame.h"
#include "playtest/bot/Bot.h"
#include "playtest/commands/Commands.h"

namespace playtest {

platform::Action LevelCommand(CLI::App& command, Session& session) {
    command.description("Have the bot play one level, with the profile's upgrades and the tutorial over");
    const CLI::Option* number = command.add_option("N", "The level, from 1")->required()->check(CLI::Number);
    const CLI::Option* idle = command.add_flag("--idle")->description("Touch nothing once play has begun");

    return [=, &command, &session] {
        Habits habits = HabitsFor(command, session);
        habits.buysUpgrades = false;
        Driver& driver = session.Start();
        SkipToLevel(number->as<int>());
        // The flag is turned round: --idle asks for no steering.
        const Attempt attempt = Bot(driver, habits).PlayLevel(!*idle);
        session.report["result"] = attempt.won ? "won" : "lost";
        session.report["level_seconds"] = std::lround(attempt.seconds);
        // Health is a share of one, so 0.42 is reported as 42.
        session.report["health_percent"] = std::lround(100 * attempt.health);
    };
}

} // namespace playtest
