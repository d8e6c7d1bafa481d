/*
 * Has the bot play the campaign and prints a table row for each record that PlayCampaign hands to
 * PrintRow. The report then takes its result and the levels won from the saved game, once play has
 * ended.
 */
#include <fmt/format.h>

#include "foundation/StaticData.h"
#include "playtest/bot/Bot.h"
#include "playtest/commands/Commands.h"

namespace playtest {
namespace {

// Heading and rows share this layout, so that the columns line up.
constexpr char kRow[] = "{:>5}  {:>6}  {:>5}  {:>7}  {:>6}  {:>5}  {:>6}  {}\n";

std::string Outcome(const Attempt& attempt) {
    return attempt.won ? "won" : "lost";
}

void PrintRow(const LevelRecord& record) {
    const auto& idle = record.idle;
    fmt::print(kRow, record.level, Outcome(record.last), record.tries, std::lround(record.last.seconds),
               fmt::format("{:.0f}%", 100 * record.last.health), record.coins, record.attack,
               idle ? fmt::format("{} after {:.0f} s", Outcome(*idle), idle->seconds) : "");
    // Without this, rows sent to a pipe or file could sit in the buffer until the end.
    std::fflush(stdout);
}

} // namespace

platform::Action CampaignCommand(CLI::App& command, Session& session) {
    command.description("Have the bot play from the start-up screen to the last level, and print a row a level");
    const CLI::Option* idle =
        command.add_flag("--idle")->description("Try each level without steering before playing it properly");
    const CLI::Option* thrifty =
        command.add_flag("--no-upgrades")->description("Buy nothing beyond what the tutorial asks");

    // The options are captured as pointers and read in here, because they hold nothing until the
    // command line has been parsed.
    return [=, &command, &session] {
        Habits habits = HabitsFor(command, session);
        habits.triesIdleFirst = bool(*idle);
        habits.buysUpgrades = !*thrifty;
        Bot bot(session.Start(), habits);
        fmt::print(kRow, "level", "result", "tries", "seconds", "health", "coins", "attack", *idle ? "idle" : "");
        bot.PlayCampaign(PrintRow);

        const auto& saved = TavroZumbit::StaticData::playerData;
        session.report["result"] = saved.IsGameCompleted ? "completed" : "stopped";
        session.report["levels_won"] = saved.LevelNumber.Get();
    };
}

} // namespace playtest
