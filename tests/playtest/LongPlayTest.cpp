// What must hold however long the game is played.

#include <set>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/FirstLoads.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"
#include "playtest/Memory.h"
#include "playtest/bot/Bot.h"
#include "screens/Game.h"

namespace testing {
namespace {

// The bot plays the campaign while a listener sorts the reported loads. Outside a fight it keeps
// just the kind, during one the kind and the name, so that a failure says what was loaded.
TEST(LongPlay, NothingIsFirstLoadedInAFight) {
    constexpr int kFramesPerPicture = 60;
    Driver driver({.size = {180, 320}});
    Engine& engine = Engine::Current();
    engine.Provide(AudioOutput::OpenLoopback());
    Display& display = driver.GetDisplay();
    // The flag is true on frames 0, 60, 120 and so on, and false on the 59 between.
    engine.On(Phase::Input, [&] { display.drawsEveryFrame = engine.clock.frame % kFramesPerPicture == 0; });

    const Tracked listener;
    std::set<std::string> kindsBefore, inFights;
    Use<FirstLoads>().onLoad.Add(listener, [&](std::string_view kind, std::string_view name) {
        const auto& level = GamePlayManager::instance;
        if (!level || !level->IsPlaying()) return void(kindsBefore.emplace(kind));
        inFights.insert(std::string(kind) + " " + std::string(name));
    });
    Bot(driver, {}).PlayCampaign();

    EXPECT_THAT(inFights, IsEmpty());
    // Without this check, an empty inFights could also mean that the listener had heard nothing.
    EXPECT_THAT(kindsBefore, IsSupersetOf({"shader", "glyph", "sprite file", "tile", "model", "sound"}));
}

TEST(LongPlay, RoundsOfLevelResultAndDashboardLeaveNothingBehind) {
    constexpr int kSettlingRounds = 4;
    constexpr int kRounds = 8;
    constexpr double kHeapSlackMegabytes = 0.25;
    Game game;
    const auto playRound = [&game] {
        SkipToLevel(FirstRescueLevel() - 1);
        const bool won = Bot(game, {.buysUpgrades = false}).PlayLevel(true).won;
        game.Wait(1);
        game.ReturnBy(won ? "Continue" : "Home");
        game.Wait(8);
        return std::tuple(Use<World>().ObjectCount(), tween::Count(), Use<RoutineScheduler>().Count());
    };

    // Three rounds run here and the fourth, below, supplies the counts, so that whatever is made
    // once and kept is already part of the baseline.
    for (int round = 1; round < kSettlingRounds; ++round) playRound();
    const auto counts = playRound();
    const double heap = HeapMegabytes();
    for (int round = 0; round < kRounds; ++round) EXPECT_EQ(playRound(), counts) << "round " << round;
    // The counts must match exactly after every round, but the heap is compared once, with 0.25 MB
    // allowed for all eight rounds together.
    EXPECT_LE(HeapMegabytes(), heap + kHeapSlackMegabytes);
}

} // namespace
} // namespace testing
