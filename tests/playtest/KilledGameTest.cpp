#include <csignal>

#include <gmock/gmock.h>

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "playtest/Driver.h"
#include "playtest/bot/Bot.h"
#include "support/TemporaryFolder.h"

using namespace playtest;
using namespace TavroZumbit;
using namespace testing;

namespace {

constexpr const MyPlayerData& saved = StaticData::playerData;

/// What a win, a purchase or a rescue changes.
auto Standing() {
    return std::tuple(saved.LevelNumber.Get(), saved.CurrentModelLevelIndex.Get(),
                      saved.CurrentModelProgressIndex.Get(), saved.TotalCoins.Get(), saved.AllProgressData.Get());
}

/// Dies at the end of the first frame that changes the standing: the moment at which any part of the change that was
/// left for later would be lost.
void PlayUntilKilled(const Options& options) {
    Driver driver(options);
    driver.WaitUntil([] { return !saved.AllProgressData.Get().empty(); }, 10, "a saved game");
    Engine::Current().On(Phase::Commit, [before = Standing()] {
        if (Standing() != before) std::raise(SIGKILL);
    });
    Bot(driver, {}).PlayCampaign();
}

/// The coins and cards in hand must be those of the levels won, less the price of all that was bought.
/// Gives the number of wins, purchases and rescues.
int AuditLedger() {
    const DDOLData& data = *DDOLData::instance;
    const std::vector<UpgradeData> progress = saved.AllProgressData;
    int deeds = saved.LevelNumber + saved.CurrentModelLevelIndex;
    int coins = 0;
    std::vector<int> cards(progress.size());
    for (int i = 0; i < saved.LevelNumber; ++i) {
        coins += data.AllLevelData[i]->CoinAmount;
        cards[size_t(data.AllLevelData[i]->cardType)] += data.AllLevelData[i]->cardValue;
    }
    for (size_t controller = 0; controller < progress.size(); ++controller) {
        const UpgradeData& reached = progress[controller];
        for (int level = 0; level <= reached.CurrentLevelIndex; ++level) {
            const GunsBehavious& weapon = *data.AllLevelUpData[controller]->eachGunBehaviour[level];
            if (level > 0) {
                coins -= weapon.LevelupCoinValue;
                cards[controller] -= weapon.LevelupCardValue;
                ++deeds;
            }
            const bool isCurrent = level == reached.CurrentLevelIndex;
            const int lastStep = isCurrent ? reached.CurrentProgressIndex : int(weapon.UpgradeData.size()) - 1;
            for (int step = 1; step <= lastStep; ++step) coins -= weapon.UpgradeData[step]->totalCoinAmt;
            deeds += lastStep;
        }
        EXPECT_EQ(reached.TotalCard, cards[controller]) << "controller " << controller;
    }
    EXPECT_EQ(saved.TotalCoins, coins);

    int levelsOfRescues = saved.CurrentModelProgressIndex;
    for (int i = 0; i < saved.CurrentModelLevelIndex; ++i) levelsOfRescues += int(data.Target(i).AllLevelData.size());
    EXPECT_EQ(levelsOfRescues, saved.LevelNumber);
    return deeds;
}

} // namespace

TEST(KilledGameDeathTest, KeepsEveryWinPurchaseAndRescueWhole) {
    const TemporaryFolder home;
    const Options options{.game = {.home = home.Path()}};
    bool hasRescued = false;
    bool hasLevelledUp = false;
    for (int kills = 1; !hasRescued || !hasLevelledUp; ++kills) {
        ASSERT_EXIT(PlayUntilKilled(options), KilledBySignal(SIGKILL), "");

        Driver driver(options);
        driver.WaitUntil([] { return DDOLData::instance && !DDOLData::instance->AllLevelData.empty(); }, 10,
                         "the data");
        ASSERT_EQ(AuditLedger(), kills);
        hasRescued = saved.CurrentModelLevelIndex > 0;
        hasLevelledUp = DDOLData::instance->ProgressOf(0).CurrentLevelIndex > 0;
    }
}
