/*
 * Plays the tutorial by taps and checks the saved step, the coins and the upgrades that it leaves.
 * The saved IntroId records how far the player has come, and the games here start from different
 * values of it to enter at the part under test. The first test runs once with taps on the button
 * pointed at and once with taps elsewhere. The others cover what must not be left over: callbacks,
 * a running step, or the hand.
 */
#include "platform/ui/Skeleton2D.h"
#include "screens/Game.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/popups/SceneLoader.h"
#include "screens/tutorial/FTUE_Manager.h"

namespace testing {
namespace {

constexpr int kProgressStep = 2;
constexpr int kUpgradeStep = 5;
constexpr int kNextBattleStep = 6;
constexpr int kStoryStep = 8;
constexpr int kFirstBattleStep = 9;

/// By the button that the hand points at, or anywhere else: both must do.
class TutorialByTap : public TestWithParam<bool> {
protected:
    // A step without a button is ended by a tap anywhere in both variants.
    void EndStep(Game& game, int step, std::string_view button = {}) {
        AwaitTutorialStep(game, step);
        game.Wait(1);
        GetParam() && !button.empty() ? game.Tap(button) : game.TapAt(kAnywhere);
    }
};

TEST_P(TutorialByTap, LeadsIntoTheFirstThreeLevelsAndForcesBothUpgrades) {
    Game game({.introId = 0});
    EndStep(game, kStoryStep);
    EndStep(game, kFirstBattleStep, "Battle");
    EXPECT_EQ(saved.IntroId.Get(), 1);

    for (const int controller : {0, 1}) {
        game.WinLevel();
        if (controller == 0) saved.IntroId = 5; // He has steered.
        // Read after the win and before the upgrade, so the difference checked below is exactly
        // the price of step 1.
        const int coins = saved.TotalCoins;
        game.ReturnBy("Continue");
        // The step about progress comes after the first win alone; the upgrade step comes after
        // both.
        if (controller == 0) EndStep(game, kProgressStep);
        AwaitTutorialStep(game, kUpgradeStep);
        game.Wait(1);
        game.Back(); // There is no way round it.
        EndStep(game, kUpgradeStep, "UpgradePopup/Upgrade");
        EndStep(game, kNextBattleStep, "Battle");

        EXPECT_EQ(ProgressOf(controller).CurrentProgressIndex, 1);
        EXPECT_EQ(saved.TotalCoins.Get(), coins - StepPrice(controller, 1));
        // The first forced upgrade leaves 6 and the second leaves 7.
        EXPECT_EQ(saved.IntroId.Get(), 6 + controller);
    }
    StartLevel(game);
    EXPECT_EQ(GamePlayManager::instance->LevelData->LevelIndex, 3);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialByTap, Bool(),
                         [](const auto& run) { return run.param ? "OnTheButton" : "Anywhere"; });

// This game has no coins, so the tap on the upgrade step leads to the store. The tutorial must
// still move on to 6 and let the popup be closed, or the player would be held at a step he cannot
// pay for.
TEST(Tutorial, AForcedUpgradeThatCannotBePaidLeavesNothingBehind) {
    Game game({.nextLevel = 2, .introId = 5});
    for (const int step : {kProgressStep, kUpgradeStep}) {
        AwaitTutorialStep(game, step);
        game.TapAt(kAnywhere);
    }
    game.Wait(1);
    EXPECT_TRUE(CanTap("Watch"));
    EXPECT_EQ(saved.IntroId.Get(), 6);

    OpenUpgradePopup(game, 0);
    EXPECT_TRUE(CanTap("UpgradeClose"));
    EXPECT_FALSE(FTUE_Manager::instance->IsIntroStart);
}

TEST(Tutorial, TheStepAfterAForcedUpgradeComesOnce) {
    Game game({.nextLevel = 2, .introId = 5, .coins = 10'000});
    for (const int step : {kProgressStep, kUpgradeStep}) {
        AwaitTutorialStep(game, step);
        game.TapAt(kAnywhere);
    }
    AwaitTutorialStep(game, kNextBattleStep);
    // A callback still set here would show the step again after the next upgrade, which the player
    // makes of his own accord.
    EXPECT_FALSE(DashboardUI::instance->UpgradeCallback);
}

TEST(Tutorial, LeavingASceneCancelsItsStepAndTakesTheHandBack) {
    Game game({.introId = 0});
    // Ends the story step, so that the scene is left while the battle step is showing.
    game.TapAt(kAnywhere);
    ASSERT_TRUE(ShowsTutorialStep(kFirstBattleStep));
    SceneLoader::instance->GoToGamePlay();
    StartLevel(game);

    const FTUE_Manager& tutorial = *FTUE_Manager::instance;
    EXPECT_FALSE(tutorial.IsIntroStart);
    EXPECT_TRUE(tutorial.HandAnim);
    // The step was cancelled and not completed, so nothing may have been saved for it.
    EXPECT_EQ(saved.IntroId.Get(), 0);
}

TEST(Tutorial, EndingTheBareOverlayDoesNotRepeatTheLastStep) {
    Game game;
    FTUE_Manager& tutorial = *FTUE_Manager::instance;
    int endings = 0;
    tutorial.ShowIntro(kProgressStep, {}, [&endings] { ++endings; });
    // Hiding the step runs its callback once. The tap on the overlay, which was given none, must
    // not run it again.
    tutorial.HideIntro();
    tutorial.ShowOverlayImageOnly();
    game.TapAt(kAnywhere);
    EXPECT_FALSE(tutorial.IsIntroStart);
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace testing
