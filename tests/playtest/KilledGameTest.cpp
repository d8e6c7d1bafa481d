#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"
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

/// What the saved game adds up to, worked out from the data.
struct Ledger {
    int deeds = 0; ///< Wins, purchases and rescues.
    int coins = 0; ///< Those of the levels won, less the price of all that was bought.
    std::vector<int> cards;
    int levelsOfRescues = 0; ///< The levels of the targets freed, and of the one under way.
};

Ledger Reckon() {
    const DDOLData& data = *DDOLData::instance;
    const std::vector<UpgradeData> progress = saved.AllProgressData;
    Ledger ledger{.deeds = saved.LevelNumber + saved.CurrentModelLevelIndex,
                  .cards = std::vector<int>(progress.size())};
    for (int i = 0; i < saved.LevelNumber; ++i) {
        ledger.coins += data.AllLevelData[i]->CoinAmount;
        ledger.cards[size_t(data.AllLevelData[i]->cardType)] += data.AllLevelData[i]->cardValue;
    }
    for (size_t controller = 0; controller < progress.size(); ++controller) {
        const UpgradeData& reached = progress[controller];
        for (int level = 0; level <= reached.CurrentLevelIndex; ++level) {
            const GunsBehavious& weapon = *data.AllLevelUpData[controller]->eachGunBehaviour[level];
            if (level > 0) {
                ledger.coins -= weapon.LevelupCoinValue;
                ledger.cards[controller] -= weapon.LevelupCardValue;
                ++ledger.deeds;
            }
            const bool isCurrent = level == reached.CurrentLevelIndex;
            const int lastStep = isCurrent ? reached.CurrentProgressIndex : int(weapon.UpgradeData.size()) - 1;
            for (int step = 1; step <= lastStep; ++step) ledger.coins -= weapon.UpgradeData[step]->totalCoinAmt;
            ledger.deeds += lastStep;
        }
    }
    ledger.levelsOfRescues = saved.CurrentModelProgressIndex;
    for (int i = 0; i < saved.CurrentModelLevelIndex; ++i) {
        ledger.levelsOfRescues += int(data.Target(i).AllLevelData.size());
    }
    return ledger;
}

/// Checks the coins, cards and rescues in hand against the wins and purchases, and gives the number of those.
int AuditLedger() {
    const Ledger ledger = Reckon();
    const std::vector<UpgradeData> progress = saved.AllProgressData;
    for (size_t controller = 0; controller < progress.size(); ++controller) {
        EXPECT_EQ(progress[controller].TotalCard, ledger.cards[controller]) << "controller " << controller;
    }
    EXPECT_EQ(saved.TotalCoins, ledger.coins);
    EXPECT_EQ(ledger.levelsOfRescues, saved.LevelNumber);
    return ledger.deeds;
}

/// Kills from `TAVRO_KILLS`, for a longer run than the usual one.
int KillCount(int usual) {
    const char* count = std::getenv("TAVRO_KILLS");
    return count ? std::atoi(count) : usual;
}

/// Plays the campaign on from the saved game in a process of its own, and kills it with SIGKILL `delay` after it
/// began, whatever it is doing then. Gives the number of deeds that it had saved by the end of its last whole frame,
/// or nothing if it ended in any other way.
std::optional<int> PlayAndKill(const Options& options, std::chrono::microseconds delay) {
    int reports[2];
    if (pipe(reports) != 0) return {};
    const pid_t game = fork();
    if (game == 0) {
        close(reports[0]);
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            kill(getpid(), SIGKILL);
        }).detach();
        try {
            Driver driver(options);
            Engine::Current().On(Phase::Commit, [&] {
                if (!DDOLData::instance || DDOLData::instance->AllLevelData.empty()) return;
                const int deeds = Reckon().deeds;
                if (write(reports[1], &deeds, sizeof deeds) != sizeof deeds) _exit(EXIT_FAILURE);
            });
            Bot(driver, {}).PlayCampaign();
            for (;;) driver.Step();
        } catch (const std::exception& failure) {
            fprintf(stderr, "The game stopped before it was killed: %s\n", failure.what());
        }
        _exit(EXIT_FAILURE);
    }
    close(reports[1]);
    int deeds = 0;
    for (int report = 0; read(reports[0], &report, sizeof report) == sizeof report;) deeds = report;
    close(reports[0]);
    int status = 0;
    waitpid(game, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return {};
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

/// Set TAVRO_KILLS=200 for the long run.
TEST(KilledGameDeathTest, StartsAfterAKillAtAnyMomentAndLosesNoDeed) {
    constexpr int kUsualKills = 20;
    constexpr auto kLongestLife = std::chrono::milliseconds(1000);
    std::mt19937 dice(std::random_device{}());
    std::uniform_int_distribution<int64_t> lifetime(0, std::chrono::microseconds(kLongestLife).count());
    std::optional<TemporaryFolder> home;
    int campaigns = 0;
    for (int kill = 0, count = KillCount(kUsualKills); kill < count; ++kill) {
        if (!home) {
            home.emplace();
            ++campaigns;
        }
        const Options options{.game = {.home = home->Path()}};
        const std::chrono::microseconds delay(lifetime(dice));
        SCOPED_TRACE(fmt::format("kill {}, after {} us", kill, delay.count()));
        const std::optional<int> savedDeeds = PlayAndKill(options, delay);
        ASSERT_TRUE(savedDeeds) << "the game ended before it was killed";

        Driver driver(options);
        driver.WaitUntil([] { return !Tappables().empty(); }, 30, "a screen that answers");
        EXPECT_GE(AuditLedger(), *savedDeeds);
        for (const auto& file : std::filesystem::directory_iterator(home->Path())) {
            EXPECT_THAT(file.path().filename().string(), Not(HasSubstr("damaged")));
        }
        if (saved.IsGameCompleted) home.reset();
    }
    RecordProperty("campaigns", campaigns);
}
