// The shipped campaign, played by the bot.

#include <gtest/gtest.h>

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "playtest/Digest.h"
#include "playtest/Driver.h"
#include "playtest/SavedGame.h"
#include "playtest/bot/Bot.h"

namespace playtest {
namespace {

using namespace TavroZumbit;

// A reference to the live data, not a copy: it shows the state of whichever game is running at the
// time of reading.
constexpr const MyPlayerData& saved = StaticData::playerData;
constexpr int kLevels = 16;
constexpr int kFriendlyLevels = 3;

TEST(Campaign, IsCompletedOnItsOwnRewardsInLevelsOfAGoodLength) {
    Driver driver({});
    const std::vector<LevelRecord> records = Bot(driver, {}).PlayCampaign();

    EXPECT_TRUE(saved.IsGameCompleted);
    EXPECT_EQ(records.size(), kLevels);
    EXPECT_GT(saved.IntroId, 7) << "the tutorial is not over";
    for (const LevelRecord& record : records) {
        // The limits hold for the last try in the record of each level.
        EXPECT_GE(record.last.seconds, 30) << "level " << record.level;
        EXPECT_LE(record.last.seconds, 90) << "level " << record.level;
    }
}

/// This also has every level run to its end, both idle and steered.
TEST(Campaign, IsMostlyLostWithoutSteeringWhicheverCarIsDriven) {
    // One seed feeds both the game and the bot, so a failure can be played again from the number
    // in its message.
    for (const uint64_t seed : {2, 3}) {
        Driver driver({.game = {.seed = seed}});
        const std::vector<LevelRecord> records = Bot(driver, {.seed = seed, .triesIdleFirst = true}).PlayCampaign();

        // Has to stop the test here, because the lines below index into the records and an
        // unfinished campaign may have too few of them.
        ASSERT_TRUE(saved.IsGameCompleted) << "seed " << seed;
        // `idle` is filled in because the bot was told to try idling first; without that option
        // there would be nothing to dereference.
        const auto lostIdle = [](const LevelRecord& record) { return !record.idle->won; };
        EXPECT_FALSE(lostIdle(records.front())) << "the first level must be safe to learn in";
        // Skips the friendly levels, so at least 10 of the remaining 13 must be lost.
        EXPECT_GE(std::count_if(records.begin() + kFriendlyLevels, records.end(), lostIdle), 10) << "seed " << seed;
    }
}

TEST(Campaign, StopsAPlayerWhoBuysNothingButNotAtOnce) {
    Driver driver({});
    Bot(driver, {.buysUpgrades = false}).PlayCampaign();

    EXPECT_FALSE(saved.IsGameCompleted);
    // LevelNumber counts the levels won, so the player has to get through at least four before
    // being stopped.
    EXPECT_GT(saved.LevelNumber, kFriendlyLevels);
}

TEST(Level, PlaysTheSameDrawnOrNot) {
    const auto play = [](uint64_t seed, float secondsBetweenShots) {
        // Declared before the driver so that the folder outlasts it. The digest is taken while the
        // driver still runs, before either is destroyed.
        const ScratchFolder shots;
        Driver driver({.game = {.seed = seed}, .size = {108, 192}, .shots = shots.Path()});
        SkipToLevel(5);
        Bot(driver, {.seed = seed, .secondsBetweenShots = secondsBetweenShots}).PlayLevel(true);
        return Digest();
    };
    const std::string undrawn = play(4, 0);
    EXPECT_EQ(play(4, 2), undrawn);
    // Another seed must give another digest; otherwise the equality above would prove nothing.
    EXPECT_NE(play(5, 0), undrawn);
}

/// What a level can change in the saved game.
auto Winnings(const LevelData& level) {
    return std::tuple{saved.LevelNumber.Get(), saved.CurrentModelProgressIndex.Get(), saved.TotalCoins.Get(),
                      DDOLData::instance->ProgressOf(int(level.cardType)).TotalCard};
}

TEST(Level, PaysAndAdvancesOnceWhenWon) {
    Driver driver({});
    SkipToLevel(2);
    ASSERT_TRUE(Bot(driver, {}).PlayLevel(true).won);
    driver.Wait(10);
    driver.Tap("Continue");
    // Time for a second payment to show, if pressing the button were to cause one.
    driver.Wait(10);

    // Level 2 is at index 1. One win was skipped over, so the win just played brings the count to
    // 2, while coins and cards come from this level alone.
    const LevelData& level = *DDOLData::instance->AllLevelData[1];
    EXPECT_EQ(Winnings(level), std::tuple(2, 2, level.CoinAmount, level.cardValue));
}

TEST(Level, SavesNothingWhenLost) {
    Driver driver({});
    SkipToLevel(15);
    ASSERT_FALSE(Bot(driver, {}).PlayLevel(false).won);
    driver.Wait(10);
    driver.Tap("Home");
    driver.Wait(10);

    // Nothing has moved from where level 15 began: 14 wins, 4 of them towards the rescue under way
    // and the other 10 used up by targets already freed.
    EXPECT_EQ(Winnings(*DDOLData::instance->AllLevelData[14]), std::tuple(14, 4, 0, 0));
}

} // namespace
} // namespace playtest
