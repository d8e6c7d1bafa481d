// The back key and the input lock.

#include "platform/input/Input.h"
#include "screens/Game.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/input/InputController.h"
#include "screens/input/QueueManager.h"
#include "screens/popups/SceneLoader.h"
#include "services/ads/RewardManager.h"

namespace testing {
namespace {

TEST(BackKey, ClosesTheOldestPanelButNotWhileInputIsLocked) {
    Game game({.coins = 10'000});
    // With nothing open this press must have no effect, now or on the panels opened later.
    game.Back();
    OpenUpgradePopup(game, 0);
    game.Tap("UpgradePopup/Upgrade"); // Which opens the popup a second time.
    // Input is locked while the popup opens again, so this press is dropped. The assertion below
    // relies on that.
    game.Back();
    game.TapWhenReady("Settings");
    game.Wait(0.5f);
    ASSERT_TRUE(PlaceOf("UpgradeClose"));

    // The upgrade popup was opened before the settings, so it goes first and the settings need a
    // second press.
    game.Back();
    EXPECT_FALSE(PlaceOf("UpgradeClose"));
    EXPECT_TRUE(CanTap("SettingsClose"));
    game.Back();
    EXPECT_TRUE(CanTap("HomeTab"));
}

TEST(BackKey, WaitsForAFullScreenAdToEnd) {
    Game game;
    game.Tap("Settings");
    game.Wait(0.5f);
    RewardManager& ads = *RewardManager::instance;
    // Pointers to members let one loop body cover both kinds of ad. The flag is up only around the
    // key press, so the check that follows sees what the press did and not a screen held back by
    // the ad.
    for (bool RewardManager::*showing : {&RewardManager::IsInterstitialAdShowing, &RewardManager::IsRewardAdShowing}) {
        ads.*showing = true;
        game.Back();
        ads.*showing = false;
        EXPECT_TRUE(CanTap("SettingsClose"));
    }
    EXPECT_FALSE(QueueManager::instance->IsBackButtonClicked);

    game.Back();
    EXPECT_FALSE(CanTap("SettingsClose"));
    EXPECT_TRUE(QueueManager::instance->IsBackButtonClicked);
}

TEST(BackKey, ForgetsAPanelThatWentWithItsScene) {
    Game game;
    OpenUpgradePopup(game, 0);
    SceneLoader::instance->GoToDashboard();
    game.Step();
    AwaitDashboard(game);

    game.Tap("Settings");
    game.Wait(0.5f);
    ASSERT_TRUE(CanTap("SettingsClose"));
    // One press must be enough. If the upgrade popup of the scene that was left were still listed,
    // it would use up this press and the settings would stay.
    game.Back();
    EXPECT_FALSE(CanTap("SettingsClose"));
}

TEST(InputLock, DoesNotOutliveTheSceneWhoseAnimationTookIt) {
    const std::function<void(DashboardUI&)> animations[] = {
        [](DashboardUI& dashboard) { dashboard.CoinCollectAnimation(0); },
        [](DashboardUI& dashboard) { dashboard.LevelProgressedUpdate(0, 1, 5); },
        [](DashboardUI& dashboard) { dashboard.OpenSettingPopUp(); },
    };
    for (const auto& start : animations) {
        SCOPED_TRACE(&start - animations);
        Game game;
        // The animation starts at the very moment the dashboard is being left, so it has no chance
        // to finish and give the lock back itself. Input must work in the battle, and again on the
        // dashboard after it.
        Use<Scenes>().onLeaving.Add(*DashboardUI::instance, [&start] { start(*DashboardUI::instance); });
        StartLevel(game);
        ASSERT_TRUE(InputController::CanInput);

        game.LoseLevel();
        game.ReturnBy("Loss/Home");
        game.Tap("Settings");
        game.Wait(0.5f);
        EXPECT_TRUE(CanTap("SettingsClose"));
    }
}

TEST(DebugKey, SavesAWinOnlyInADebugRun) {
    for (const bool debug : {false, true}) {
        Game game({}, {.game = {.debug = debug}});
        Use<Input>().FeedKey(Key::Debug, true);
        game.Step();
        // A new game has 0 saved, so 1 means that the key counted as one won level.
        EXPECT_EQ(saved.LevelNumber.Get(), debug ? 1 : 0);
        EXPECT_EQ(bool(DashboardUI::instance->Object().FindChild("DebugLevel")), debug);
    }
}

} // namespace
} // namespace testing
