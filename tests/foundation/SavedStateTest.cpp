/*
 * Runs the saved player state and the score hub against a small campaign, covering defaults,
 * restarts, damaged data and extreme values. The fixture starts a game run, loads the foundation
 * scene and notes what the hub's events report. Tests change state through Hub() or the player's
 * fields, then read it back from those notes, the player or the raw preferences. Restart() begins
 * the run again with the fixture's current data, so changes to the campaign must be made before it
 * is called.
 */
#include <gmock/gmock.h>

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "foundation/state/ScoreHandles.h"
#include "platform/storage/Preferences.h"
#include "support/GameRun.h"

using namespace TavroZumbit;
using namespace testing;

namespace {

// Tests assign through this const reference: a field's assignment stores a value and leaves the
// field object itself unchanged.
constexpr const MyPlayerData& player = StaticData::playerData;

// Each entry is its own copy of the model, so locking one controller leaves the other open. Assets
// the model points to stay shared between the copies.
template <class T>
std::vector<Asset<T>> Several(int count, const T& model = {}) {
    std::vector<Asset<T>> assets;
    for (int i = 0; i < count; ++i) assets.push_back(std::make_shared<T>(model));
    return assets;
}

/// Targets of three and two levels; two controllers, the second locked, with two weapon levels of three steps.
GameData SmallCampaign() {
    GameData data{std::make_shared<LevelProgressData>()};
    data.LevelProgressData->levelProgessClasses = {{.AllLevelData = Several<LevelData>(3)},
                                                   {.AllLevelData = Several<LevelData>(2)}};
    const GunsBehavious weapon{.UpgradeData = Several<UpgradeDataScriptable>(3)};
    data.AllLevelUpData = Several(2, LevelUpScriptable{.eachGunBehaviour = Several(2, weapon)});
    data.AllLevelUpData[1]->isLock = true;
    return data;
}

struct SavedState : Test, Tracked {
    // Listening starts after the scene is loaded, so reports raised by loading are not noted. The
    // scores pile up in order, while progress and target hold only the latest report.
    SavedState() {
        LoadFoundationScene(data);
        ScoreHandles::OnScoreUpdate.Add(*this, [this](int coins, int gems) { scores.emplace_back(coins, gems); });
        ScoreHandles::OnlevelProgressUpdate.Add(*this, [this](float from, float to, float count) {
            progress = {from, to, count};
        });
        ScoreHandles::OnlevelUpdate.Add(*this, [this](int from, int to, bool animate) {
            target = {from, to, animate};
        });
    }

    void Restart() {
        run.Restart();
        LoadFoundationScene(data);
    }

    static ScoreHandles& Hub() { return *ScoreHandles::instance; }

    // Declared ahead of the data and the notes, so it is built before them and torn down after
    // them.
    GameRun run;
    GameData data = SmallCampaign();
    std::vector<std::pair<int, int>> scores;
    std::tuple<float, float, float> progress;
    std::tuple<int, int, bool> target;
};

} // namespace

TEST_F(SavedState, ANewPlayerHasTheDefaultsAndARecordForEachController) {
    EXPECT_TRUE(StaticData::SoundState && StaticData::MusicState && StaticData::VibrationState && StaticData::IsAdShow);
    EXPECT_FALSE(StaticData::IsRatingDone || player.IsGameCompleted);
    EXPECT_THAT(StaticData::UniquePlayerID.Get(), MatchesRegex("[0-9a-f]{32}"));
    // The id has just been read, but it must not appear in the preferences under its own name.
    EXPECT_FALSE(Use<Preferences>().Has("UniquePlayerID"));
    EXPECT_EQ(Use<Preferences>().GetText("AllProgressData"),
              R"([{"CurrentLevelIndex":0,"CurrentProgressIndex":0,"TotalCard":0,"isLock":false,"isUnavailable":false},)"
              R"({"CurrentLevelIndex":0,"CurrentProgressIndex":0,"TotalCard":0,"isLock":true,"isUnavailable":false}])");

    // A stored 2 does not count as on, although it is not zero.
    Use<Preferences>().SetInt("SoundState", 2);
    EXPECT_FALSE(StaticData::SoundState);
}

TEST_F(SavedState, SurvivesARestartAndGainsARecordForANewController) {
    Hub().AddCoins(70);
    Hub().AddCards(CardType::Z1, 4);
    player.IsGameCompleted = true;
    StaticData::isWin = 1;
    data.AllLevelUpData.push_back(std::make_shared<LevelUpScriptable>(LevelUpScriptable{.isUnAvailable = true}));
    Restart();

    EXPECT_EQ(player.TotalCoins.Get(), 70);
    EXPECT_TRUE(player.IsGameCompleted);
    // Unlike the totals, isWin does not last: the 1 set before the restart is back to -1.
    EXPECT_EQ(StaticData::isWin.Get(), -1);
    // The second record began locked and comes back unlocked with its four cards. The third is
    // added for the new controller and takes isUnavailable from its asset.
    EXPECT_THAT(player.AllProgressData.Get(),
                ElementsAre(UpgradeData{}, UpgradeData{.TotalCard = 4}, UpgradeData{.isUnavailable = true}));
}

TEST_F(SavedState, ABadProgressListReadsAsEmptyAndIsKept) {
    int kept = 0;
    for (const char* text : {"", "null", "[{", "{}", "[null]", R"([{"TotalCard":"many"}])"}) {
        Use<Preferences>().SetText("AllProgressData", text);
        EXPECT_THAT(player.AllProgressData.Get(), IsEmpty()) << text;
        // Loading the scene again replaces the unreadable list with a fresh record for each of the
        // two controllers.
        Restart();
        EXPECT_THAT(player.AllProgressData.Get(), SizeIs(2));
        // Bracketed text is kept under a numbered key: "[{" becomes damaged-1, "{}" damaged-2, and
        // so on up to damaged-4. The empty text and "null" come first and use up no number, and
        // reading a bad text more than once keeps it only once.
        if (*text == '[' || *text == '{') {
            EXPECT_EQ(Use<Preferences>().GetText("AllProgressData.damaged-" + std::to_string(++kept)), text);
        }
    }
}

TEST_F(SavedState, SpendingStopsAtZeroExceptForCards) {
    Hub().AddCoins(30);
    Hub().AddGems(5);
    Hub().DeductCoins(50);
    Hub().DeductGems(2);
    // Every change reports both totals: 30 - 50 coins stops at 0, while 5 - 2 gems gives 3.
    EXPECT_THAT(scores, ElementsAre(Pair(30, 0), Pair(30, 5), Pair(0, 5), Pair(0, 3)));
    // Cards may go into debt, and the record stays locked.
    Hub().DeductCard(CardType::Z1, 2);
    EXPECT_EQ(player.AllProgressData.Get()[1], (UpgradeData{.TotalCard = -2, .isLock = true}));
}

TEST_F(SavedState, TotalsSaturate) {
    player.LevelNumber = INT_MAX;
    // The first pass brings coins to the limit and the second would overflow them. Deducting
    // INT_MIN gems adds 2^31, one more than an int holds, so that sum must saturate at once. The
    // second record goes to -INT_MAX, then stops at INT_MIN.
    for (int i = 0; i < 2; ++i) {
        Hub().AddCoins(INT_MAX);
        Hub().AddCards(CardType::TX, INT_MAX);
        Hub().DeductCard(CardType::Z1, INT_MAX);
        Hub().DeductGems(INT_MIN);
        Hub().UpdatelevelProgress(INT_MAX);
    }
    EXPECT_EQ(scores.back(), std::pair(INT_MAX, INT_MAX));
    EXPECT_EQ(player.LevelNumber.Get(), INT_MAX);
    EXPECT_EQ(player.AllProgressData.Get()[0].TotalCard, INT_MAX);
    EXPECT_EQ(player.AllProgressData.Get()[1].TotalCard, INT_MIN);
}

TEST_F(SavedState, WinsFillATargetAndTheLastOneStaysFull) {
    // The targets' three and two levels are counted as one run of five.
    EXPECT_EQ(DDOLData::instance->maxLevelIndex(), 5);
    for (int i = 0; i < 3; ++i) Hub().UpdatelevelProgress(1);
    // The third win moves the bar from 2 to 3 of 3. The target changes only when Updatelevel is
    // called.
    EXPECT_THAT(progress, FieldsAre(2, 3, 3));

    Hub().Updatelevel(1);
    EXPECT_THAT(target, FieldsAre(0, 1, true));
    EXPECT_EQ(DDOLData::instance->CurrentLevel(), data.LevelProgressData->levelProgessClasses[1].AllLevelData[0]);

    for (int i = 0; i < 3; ++i) Hub().UpdatelevelProgress(1);
    // The last target has two levels, so a third win finds it full and reports no movement, yet
    // LevelNumber goes on to 6, beyond the five levels.
    EXPECT_THAT(progress, FieldsAre(2, 2, 2));
    EXPECT_EQ(player.LevelNumber.Get(), 6);
    // There is no third target, so the index stays at 1.
    Hub().Updatelevel(1);
    EXPECT_EQ(player.CurrentModelLevelIndex.Get(), 1);
}

TEST_F(SavedState, IndexesOutsideTheDataAreClamped) {
    const DDOLData& registry = *DDOLData::instance;
    for (const int wild : {INT_MIN, INT_MAX}) {
        player.CurrentModelLevelIndex = wild;
        player.CurrentModelProgressIndex = wild;
        player.LevelNumber = wild;
        // Only one record is stored for two controllers, so asking for the second must still give
        // an answer, and a locked one.
        player.AllProgressData.Set({{.CurrentLevelIndex = wild, .CurrentProgressIndex = wild}});

        const bool high = wild > 0;
        EXPECT_EQ(registry.CurrentLevel(), registry.AllLevelData[high ? 4 : 0]);
        // The top indexes are 1 of two weapon levels and 2 of three steps; negative ones become 0.
        EXPECT_EQ(registry.ProgressOf(0), (high ? UpgradeData{1, 2} : UpgradeData{}));
        EXPECT_TRUE(registry.ProgressOf(1).isLock);
        Hub().UpdatelevelProgress(1);
        // A high index lands on the full second target, 2 of 2. A low one starts the first target
        // and moves from 0 to 1 of 3.
        EXPECT_EQ(progress, high ? std::tuple(2, 2, 2) : std::tuple(0, 1, 3));
    }
}

// Each call makes its own GameRun, so the two ids must differ, while the restart inside a run must
// bring back the same id.
TEST(PlayerId, IsMadeOnceForEachPlayersFolder) {
    const auto idAcrossRestart = [] {
        testing::GameRun run;
        const std::string id = StaticData::UniquePlayerID;
        run.Restart();
        EXPECT_EQ(StaticData::UniquePlayerID.Get(), id);
        return id;
    };
    EXPECT_NE(idAcrossRestart(), idAcrossRestart());
}
