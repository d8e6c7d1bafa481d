/*
 * Lets a monkey loose on the game for a given stretch of game time, then reports how many actions
 * it took and how many levels are won. Between Start and play, the saved game can be moved to a
 * level and made rich.
 */
#include "foundation/StaticData.h"
#include "playtest/Monkey.h"
#include "playtest/SavedGame.h"
#include "playtest/commands/Commands.h"

namespace playtest {
namespace {

constexpr double kMinutesInDay = 1440;

/// A strong Tavro lets even a monkey win, and so reach what follows a win.
void MakeRich() {
    const auto& saved = TavroZumbit::StaticData::playerData;
    saved.TotalCoins = 1'000'000;
    const TavroZumbit::UpgradeData car{.TotalCard = 500};
    // The order is by controller index: Tavro, then three cars.
    saved.AllProgressData = std::vector{kFullyUpgraded, car, car, car};
}

} // namespace

platform::Action MonkeyCommand(CLI::App& command, Session& session) {
    command.description("Tap, drag, press back, pause and resume at random, and watch for dead ends");
    const CLI::Option* minutes =
        command.add_option("MINUTES", "Of game time")->required()->check(CLI::Range(0.0, kMinutesInDay));
    const CLI::Option* level =
        command.add_option("--level", "Begin before this level, with the tutorial over")->check(CLI::Number);
    const CLI::Option* rich = command.add_flag("--rich")->description(
        "Begin with Tavro fully upgraded, and the price of every car's upgrades");

    return [=, &session] {
        Driver& driver = session.Start();
        if (*level) SkipToLevel(level->as<int>());
        // Comes after SkipToLevel, so its coins and progress are the ones that stand.
        if (*rich) MakeRich();
        Monkey monkey(driver, session.options.game.seed);
        // Play takes seconds: 1.5 minutes become 90.
        monkey.Play(60 * minutes->as<double>());
        session.report["actions"] = monkey.actions;
        session.report["levels_won"] = TavroZumbit::StaticData::playerData.LevelNumber.Get();
    };
}

} // namespace playtest
