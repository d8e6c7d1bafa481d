// The game as it is shipped, played by taps and drags alone.

#include "playtest/bot/Bot.h"
#include "screens/Game.h"
#include "support/TemporaryFolder.h"

namespace testing {
namespace {

TEST(Playthrough, ANewPlayerIsLedThroughThreeLevelsAndFindsAllAsHeLeftIt) {
    const TemporaryFolder home;
    const Options options{.game = {.home = home.Path()}};
    // The tuple holds copies, so a snapshot taken before the game quits can still be compared once
    // another run has loaded its own values.
    const auto savedGame = [] {
        return std::tuple(saved.TotalCoins.Get(), saved.AllProgressData.Get(), saved.LevelNumber.Get(),
                          saved.CurrentModelProgressIndex.Get(), saved.IntroId.Get());
    };
    // An optional lets one variable hold two runs in turn: emplace destroys the first driver
    // before it builds the second. Both get the same options, hence the same home folder, which is
    // how the second run finds the first one's progress.
    std::optional<Driver> game(options);
    Bot bot(*game, {.buysUpgrades = false});
    for (int level = 1; level <= 3; ++level) ASSERT_TRUE(bot.PlayLevel(true).won) << "level " << level;
    EXPECT_EQ(saved.IntroId.Get(), kTutorialOver);
    EXPECT_EQ(ProgressOf(0).CurrentProgressIndex, 1);
    EXPECT_EQ(ProgressOf(1).CurrentProgressIndex, 1);
    const auto left = savedGame();
    game->Quit();

    AwaitDashboard(game.emplace(options));
    EXPECT_EQ(savedGame(), left);
    EXPECT_THAT(VisibleTexts(),
                IsSupersetOf({StaticData::FormatNum(saved.TotalCoins), "3/" + std::to_string(FirstRescueLevel())}));
    EXPECT_TRUE(CanTap("Battle"));
}

TEST(Playthrough, ALostLevelCanBeRetriedOrLeftAndChangesNothing) {
    Game game;
    const int last = DDOLData::instance->maxLevelIndex();
    SkipToLevel(last);
    Bot bot(game, {});
    ASSERT_FALSE(bot.PlayLevel(false).won);
    // This reference does not keep the level alive. It must read as empty after the retry, which
    // shows that the level was built anew and not reset in place.
    const platform::Ref<GamePlayManager> firstTry = GamePlayManager::instance;

    game.TapWhenReady("Retry");
    ASSERT_FALSE(bot.PlayLevel(false).won);
    EXPECT_FALSE(firstTry);
    EXPECT_EQ(GamePlayManager::instance->LevelData->LevelIndex, last);

    game.ReturnBy("Loss/Home");
    EXPECT_TRUE(CanTap("Battle"));
    // Skipping to a level leaves the saved number one below it, so last - 1 means that neither
    // loss was counted as a win.
    EXPECT_EQ(saved.LevelNumber.Get(), last - 1);
    EXPECT_EQ(saved.TotalCoins.Get(), 0);
}

TEST(Playthrough, BeatingTheFirstVillainFreesTheFirstFriend) {
    Game game({.controllers = {kFullyUpgraded, kFullyUpgraded}});
    SkipToLevel(FirstRescueLevel());
    ASSERT_TRUE(Bot(game, {.buysUpgrades = false}).PlayLevel(true).won);
    game.ReturnBy("Continue");
    game.TapWhenReady("RescueContinue");
    AwaitDashboard(game);
    StartLevel(game);
    game.Wait(1);
    // Targets count from 0, so Target(1) is the second friend, whose name must now appear in the
    // battle.
    EXPECT_THAT(VisibleTexts(), Contains(StartsWith(DDOLData::instance->Target(1).ModelName + " : Level")));
}

} // namespace
} // namespace testing
