/*
 * Plays whole levels through the arena: intro, road, population, win or loss, tutorial steps and
 * progress bar. A test shapes the level with a list of changes, lets simulated time pass, then
 * reads the game state and the saved progress. Many cases sit just before and just after a
 * deadline, so the waits are part of what is checked. Wins and losses come about through play or
 * by calling the dialogs directly, and both routes end in GameState::End.
 */
#include <gmock/gmock.h>

#include "battle/Arena.h"
#include "battle/road/SegmentData.h"
#include "battle/weapons/gunScript.h"
#include "foundation/StaticData.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "screens/tutorial/FTUE_Manager.h"
#include "support/Near.h"

namespace TavroZumbit::arena {
namespace {

using namespace testing;

// A short name for the one saved progress that the game itself reads and writes. Tests that build
// an arena in a loop expect the same totals in every round, so they count on each new arena
// starting from fresh data.
constexpr auto& saved = StaticData::playerData;

Change Index(int levelIndex) {
    // The index is captured by value because the change is applied later, when the arena is built
    // and the parameter no longer exists.
    return Level([levelIndex](LevelData& level) { level.LevelIndex = levelIndex; });
}

// The heroes slide in first, the camera moves next, and play begins between 1.2 and 1.6 seconds.
// Reaching play also moves the saved tutorial step from 1 to 2.
TEST(LevelIntro, TheFirstLevelSlidesTheHeroesInAndArmsTheTutorial) {
    Arena arena{Arena::AtIntro{}, WithCar(), Saving([] { saved.IntroId = 1; })};
    EXPECT_EQ(arena.State(), GameState::PlayerMove);
    EXPECT_LT(arena.Lead().Object().Position().z, -15);
    RunSeconds(1.2f);
    EXPECT_EQ(arena.State(), GameState::CameraMove);
    EXPECT_THAT(arena.Car().Object().Position(), IsNear(Vec3{1.75f, 0, 0}));
    RunSeconds(0.4f);
    EXPECT_EQ(arena.State(), GameState::Playing);
    EXPECT_EQ(saved.IntroId, 2);
}

TEST(LevelIntro, ALaterLevelWithACarWaitsForTheCarChoice) {
    Arena arena{Arena::AtIntro{}, WithCar(), Index(2)};
    // Twice as long as the first level needs to start playing, so a level still in CameraMove is
    // really waiting. The timer at 0 shows that no play time has been counted.
    RunSeconds(3);
    EXPECT_EQ(arena.State(), GameState::CameraMove);
    EXPECT_THAT(arena.Level().m_Camera->Object().Position(), IsNear(Vec3{0, 20, -25}));
    EXPECT_EQ(arena.Level().currentTimer, 0);
}

TEST(LevelIntro, AReplacedCarLeavesNoBarOrBarrelBehind) {
    Arena arena{WithCar()};
    GamePlayManager& level = arena.Level();
    // Both heroes are removed and made again, and then the new car changes its weapon too. Each of
    // these steps could leave an old bar, an old list entry or an old barrel.
    level.RemoveZumbit();
    level.GenerateZumbit();
    arena.Car().controllerName = ControllerName::Formula2;
    arena.Car().SetWeapon();
    RunFrames(1);

    // One bar for each hero; a leftover would make it three or more.
    EXPECT_EQ(level.HealthbarParent->Children().size(), 2u);
    EXPECT_THAT(level.OwnPlayerData, ElementsAre(level.characterController, level.carController));
    // Exactly one barrel, and a live one: a dead reference left in the list would fail as well as
    // a second entry.
    EXPECT_THAT(arena.Car().handGunObject->allGunBarrel, ElementsAre(IsTrue()));
}

TEST(Road, CyclesItsEntriesAheadOfTheLead) {
    Arena arena{Level([](LevelData& level) { level.AllSagments[1].eachSagmentData.m_Speed = 0.4f; })};
    ASSERT_TRUE(arena.RunTo(110));
    const GamePlayManager& level = arena.Level();
    // At 110 the lead is on the second segment, so the current data must be that of entry 1, with
    // the speed set above.
    EXPECT_EQ(level.m_CurrentSagmentData.m_Speed, 0.4f);
    EXPECT_EQ(level.m_CurrentSagmentData.TopValue, 123);

    ASSERT_TRUE(arena.RunTo(210));
    // Four segments remain, at 200, 300, 400 and 500. Those at 0 and 100 were dropped behind the
    // lead.
    ASSERT_EQ(level.pathParentData->Children().size(), 4u);
    EXPECT_EQ(level.activeSegments.front()->Object().Position().z, 200);
    EXPECT_EQ(level.activeSegments.back()->Object().Position().z, 500);
    // Compares addresses, so the segment must point at the level's own entry and not at a copy.
    // The segment at 500 is the sixth, and it uses entry 1 again because the entries repeat.
    EXPECT_EQ(level.activeSegments.back()->sagmentData, &level.LevelData->AllSagments[1].eachSagmentData);
}

TEST(Road, ASegmentFindsPointsAlongItsWaypointsEvenWhenTheyMeet) {
    Arena arena{Standing()};
    SegmentData& segment = *arena.Level().activeSegments.at(0);
    Vec3 pos;
    Quat rot;
    segment.GetPointAtInWorldUnit(25, pos, rot);
    EXPECT_THAT(pos, IsNear(Vec3{0, 0, -25}));
    segment.GetPointAt(2, pos, rot);
    EXPECT_THAT(pos, IsNear(segment.EndPosition->Position()));

    // A path of no length has its start for every point.
    segment.EndPosition->SetPosition(segment.StartPosition->Position());
    // Switching the segment off and on makes it take up the moved waypoint. Its length is then 0,
    // and a share of that length would be 0 divided by 0, so the start has to be given without
    // dividing.
    segment.Object().SetActive(false);
    segment.Object().SetActive(true);
    segment.GetPointAtInWorldUnit(0, pos, rot);
    EXPECT_THAT(pos, IsNear(segment.StartPosition->Position()));
    EXPECT_EQ(rot, segment.StartPosition->Rotation());
}

// While the heroes stand still, the road reaches far enough for the robot at 400 but not for the
// one at 400.5. The third waits for the clock, so one enemy is there at 1.9 seconds and two at
// 2.4. The second round shows that a replay resets both the population and the clock.
TEST(Population, StaticEntriesNeedRoadAndTimedOnesTheClock) {
    const auto afterTwoSeconds = [](ControllerData& robot) {
        robot.obstacleType = ObstacleSpawnType::SpawnByTime;
        robot.spawnTime = 2;
    };
    Arena arena{Standing(), Robot({0, 0, 400}), Robot({0, 0, 400.5f}), Robot({0, 0, 200}, afterTwoSeconds)};
    for (int play = 0; play < 2; ++play) {
        RunSeconds(1.9f);
        EXPECT_EQ(arena.Level().allSpawnedEnemies.size(), 1u);
        RunSeconds(0.5f);
        EXPECT_EQ(arena.Level().allSpawnedEnemies.size(), 2u);
        arena.Replay();
    }
}

// The boss case includes a second enemy that is still alive, so the boss's death alone must win.
// In the last case the robot is out of the line of fire and gets passed, which counts as a kill.
TEST(Outcome, EveryKindOfWinPaysAndAdvancesOnce) {
    const auto boss = [](ControllerData& robot) { robot.controllerType = ControllerType::Boss; };
    const struct {
        const char* how;
        std::vector<Change> plan;
    } wins[] = {
        {"distance", {WinBy(LevelWinType::ByDistance, 15)}},
        {"time", {Standing(), WinBy(LevelWinType::ByTime, 1)}},
        {"boss", {Standing(), Robot({kLineOfFire, 0, 30}, boss), Straggler()}},
        {"last enemy", {Standing(), Robot({kLineOfFire, 0, 30})}},
        {"last enemy left behind", {Robot({9, 0, 5})}},
    };
    for (const auto& [how, plan] : wins) {
        SCOPED_TRACE(how);
        Arena arena(plan);
        ASSERT_TRUE(arena.RunToEnd(4));
        // Taken at the moment of the win. The heroes then run on for about 80 units, even in
        // levels where they had been standing.
        const float z = arena.Position().z;
        RunSeconds(2.5f);
        EXPECT_EQ(StaticData::isWin, 1);
        EXPECT_NEAR(arena.Position().z, z + 80, 2);
        // Checked well after the win, so a reward paid again during the run-out would show as 100
        // coins or a level number of 2.
        EXPECT_EQ(saved.TotalCoins, 50);
        EXPECT_EQ(saved.AllProgressData.Get()[0].TotalCard, 3);
        EXPECT_EQ(saved.LevelNumber, 1);
        EXPECT_EQ(saved.CurrentModelProgressIndex, 1);
    }
}

TEST(Outcome, TheLastLevelPaysOnlyTheFirstTime) {
    Arena arena{Index(Arena::kLevelCount)};
    // A replay keeps the saved progress. The level number therefore goes on to 2 with the second
    // win, while the coins stay at the 50 from the first.
    for (int wins = 1; wins <= 2; ++wins) {
        arena.Level().ShowWinDialog();
        EXPECT_TRUE(saved.IsGameCompleted);
        EXPECT_EQ(saved.TotalCoins, 50);
        EXPECT_EQ(saved.LevelNumber, wins);
        arena.Replay();
    }
}

TEST(Outcome, TheLeadsDeathLosesEvenALevelWithoutEnemiesAndSavesNothing) {
    Arena arena{WithCar()};
    Hurt(arena.Lead(), 1000);
    EXPECT_EQ(arena.State(), GameState::Pause);
    // The loss is declared about 1.5 seconds after the death: not yet at 1.4, but by 1.6. Until
    // then the level is paused.
    RunSeconds(1.4f);
    EXPECT_EQ(arena.State(), GameState::Pause);
    RunSeconds(0.2f);
    EXPECT_EQ(arena.State(), GameState::End);
    EXPECT_EQ(StaticData::isWin, 0);
    EXPECT_EQ(saved.TotalCoins, 0);
    EXPECT_EQ(saved.LevelNumber, 0);
}

TEST(Outcome, TheLevelGoesOnWithoutTheCar) {
    Arena arena{WithCar()};
    Hurt(arena.Car(), 1000);
    RunSeconds(3);
    EXPECT_EQ(arena.State(), GameState::Playing);
    // By now the dead car has been removed and its reference cleared, leaving the lead's bar as
    // the one that remains.
    EXPECT_FALSE(arena.Level().carController);
    EXPECT_EQ(arena.Level().HealthbarParent->Children().size(), 1u);
}

TEST(Outcome, ADeathInTheRunOutDoesNotUndoTheWin) {
    Arena arena{};
    arena.Level().ShowWinDialog();
    Hurt(arena.Lead(), 1000);
    // Longer than the 1.5 seconds from a death to its loss, so a loss that was still going to be
    // declared would have replaced the win.
    RunSeconds(3);
    EXPECT_EQ(arena.State(), GameState::End);
    EXPECT_EQ(StaticData::isWin, 1);
}

// The progress starts at its maximum, as if the step to the next target had never been made. The
// win must make that step first and then count as 1 on the new target.
TEST(Outcome, AWinCountsEvenIfTheTargetBeforeWasLeftFull) {
    Arena arena{Saving([] { saved.CurrentModelProgressIndex = Arena::kLevelsPerTarget; })};
    arena.Level().ShowWinDialog();
    EXPECT_EQ(saved.CurrentModelLevelIndex, 1);
    EXPECT_EQ(saved.CurrentModelProgressIndex, 1);
}

/// The first drag hint is due 10 units down the road.
class BattleTutorial : public Test {
protected:
    // The arena member is built before this body runs, so the interval is changed in the tutorial
    // of an arena that already exists.
    BattleTutorial() { FTUE_Manager::instance->introDatas.at(1).TimeInterval = 10; }

    // Step 2 is where the first level's intro leaves the save, so the drag hint is next.
    Arena arena{Saving([] { saved.IntroId = 2; })};
};

TEST_F(BattleTutorial, AStepPausesPlayUntilItEnds) {
    // Two seconds of running would cover 20 units. A lead that is still near 10 was stopped by the
    // step.
    RunSeconds(2);
    EXPECT_EQ(arena.State(), GameState::Pause);
    EXPECT_NEAR(arena.Position().z, 10, 0.5f);
    FTUE_Manager::instance->HideIntro();
    // The step takes a moment to close, so play is awaited rather than expected at once.
    EXPECT_TRUE(RunUntil([&] { return arena.Level().IsPlaying(); }, 2));
    EXPECT_EQ(saved.IntroId, 3);
}

TEST_F(BattleTutorial, NoStepStartsInTheRunOut) {
    arena.Level().ShowWinDialog();
    // The run-out carries the lead past the 10 units at which the hint would be due.
    RunSeconds(1.5f);
    EXPECT_FALSE(arena.Level().isIntroStart);
    EXPECT_EQ(arena.State(), GameState::End);
}

TEST_F(BattleTutorial, NoStepStartsAfterTheLeadsDeath) {
    Hurt(arena.Lead(), 1000);
    // The dead lead can't run there, so it is placed just past the mark.
    arena.PutAt({0, 0, 11});
    RunSeconds(1);
    EXPECT_FALSE(arena.Level().isIntroStart);
}

TEST_F(BattleTutorial, TheEndOfAStepDoesNotReopenAWonLevel) {
    ASSERT_TRUE(RunUntil([&] { return arena.Level().isIntroStart; }));
    arena.Level().ShowWinDialog();
    FTUE_Manager::instance->HideIntro();
    ASSERT_TRUE(RunUntil([&] { return !arena.Level().isIntroStart; }, 2));
    EXPECT_EQ(arena.State(), GameState::End);
}

TEST_F(BattleTutorial, TheEndOfAStepDoesNotRestartPlayAfterTheLeadsDeath) {
    ASSERT_TRUE(RunUntil([&] { return arena.Level().isIntroStart; }));
    Hurt(arena.Lead(), 1000);
    FTUE_Manager::instance->HideIntro();
    // The limit is 1 second because the loss is declared about 1.5 seconds after the death. A
    // longer wait could find End instead of Pause.
    ASSERT_TRUE(RunUntil([&] { return !arena.Level().isIntroStart; }, 1));
    EXPECT_EQ(arena.State(), GameState::Pause);
}

// One level is already done, so the bar starts at 1 and this level adds its share. After 2 seconds
// the lead has run 20 of 80 units, which gives 1.25. One of two enemies killed gives 1.5, and with
// nothing to kill the share is 0.
TEST(ProgressBar, FillsOneLevelsShareByDistanceOrByKills) {
    const Change secondLevel = Saving([] { saved.CurrentModelProgressIndex = 1; });
    const struct {
        const char* measure;
        std::vector<Change> plan;
        float value;
    } cases[] = {
        {"distance", {secondLevel, WinBy(LevelWinType::ByDistance, 80)}, 1.25f},
        {"kills", {secondLevel, Standing(), Robot({kLineOfFire, 0, 20}), Straggler()}, 1.5f},
        {"nothing to kill", {secondLevel, Standing()}, 1},
    };
    for (const auto& [measure, plan, value] : cases) {
        SCOPED_TRACE(measure);
        Arena arena(plan);
        RunSeconds(2);
        GamePlayManager& level = arena.Level();
        EXPECT_NEAR(level.ModelProgressSlider->Value(), value, 0.01f);
        EXPECT_EQ(std::ssize(level.AllCutLine), Arena::kLevelsPerTarget);
        EXPECT_TRUE(level.VillaneImage->IsLive());
        level.ShowWinDialog();
        EXPECT_FALSE(level.VillaneImage->IsLive());
    }
}

} // namespace
} // namespace TavroZumbit::arena
