// The popup stack, and the scene switch that hides behind it.

#include "platform/animation/Animator.h"
#include "platform/ui/Ui.h"
#include "screens/Game.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/popups/Fader.h"
#include "screens/popups/PopupMenuManager.h"
#include "screens/popups/SceneLoader.h"
#include "screens/settings/RatingManager.h"

namespace testing {
namespace {

class Notice final : public Popup {};

// Builds the least that a popup needs: a close button and an animator with a show and a hide clip.
// The end of each clip has to call back into the popup, since that is how it learns that it is
// fully shown or hidden.
void BuildNotice(SceneObject& root) {
    UiRect::Of(root).Stretch();
    auto& notice = root.Add<Notice>();
    notice.closeButton = root.Add<Button>();
    // The scale goes from 1 to 1, so nothing is seen to move, but the clip still lasts 0.3 seconds
    // and then reports its end.
    const auto pulse = [&root] { return PropertyClip().Scale(root, {{0, 1}, {0.3f, 1}}); };
    auto& animator = root.Add<Animator>();
    animator.Rest("waiting");
    animator.Once("popup_show", pulse()).OnEnd([&notice] { notice.AfterShowAnimation(); });
    animator.Once("popup_hide", pulse()).OnEnd([&notice] { notice.AfterHideAnimation(); });
}

TEST(PopupStack, TheTopPopupHidesThoseBelowAndTheBackKeyClosesIt) {
    Game game;
    PopupMenuManager& popups = *PopupMenuManager::instance;
    // No template of this name has been added yet, so the call has to return null rather than
    // fail.
    EXPECT_EQ(popups.ShowPopup<Notice>(), nullptr);
    Use<TemplateLibrary>().Add("Popups/Notice", BuildNotice);

    const platform::Ref<Popup> lower = popups.ShowPopup<Notice>();
    size_t stackedAtClose = 0;
    const platform::Ref<Popup> upper =
        popups.ShowPopup<Notice>({}, [&](EPopupResult) { stackedAtClose = popups.popupStack.size(); });
    game.Wait(0.6f);
    EXPECT_EQ(lower->canvasGroup->alpha, 0);
    EXPECT_FALSE(CanTap("Battle"));

    game.Back();
    game.Wait(0.6f);
    // The callback runs when the upper popup has already left the stack and the lower one is still
    // on it. Starting from 0, the count also proves that the callback ran.
    EXPECT_EQ(stackedAtClose, 1u);
    EXPECT_EQ(lower->canvasGroup->alpha, 1);
    // The lower popup is still open, so the screen behind has to stay dark.
    EXPECT_TRUE(popups.fader->IsFaded());

    game.Back();
    game.Wait(0.8f);
    EXPECT_TRUE(CanTap("Battle"));
    game.Wait(2);
    EXPECT_FALSE(lower || upper);
}

TEST(PopupAnimation, APopupOpenedDuringAnotherOneIsDroppedAndLeavesTheBackKeyAlone) {
    Game game;
    DashboardUI::instance->OpenSettingPopUp();
    // The settings are still animating in when this is called, so the request is dropped and not
    // queued for later.
    RatingManager::Instance->OpenRatePopUp();
    game.Wait(0.5f);
    EXPECT_TRUE(CanTap("SettingsClose"));
    EXPECT_FALSE(PlaceOf("RateClose"));

    game.Back();
    game.Tap("Stars");
    game.Wait(0.5f);
    ASSERT_TRUE(CanTap("RateClose"));
    game.Back();
    EXPECT_FALSE(PlaceOf("RateClose"));
    EXPECT_TRUE(CanTap("Battle"));
}

TEST(SceneSwitch, RunsItsStepsInOrderAndIgnoresARequestMeanwhile) {
    Game game;
    SceneLoader& loader = *SceneLoader::instance;
    std::vector<std::string> steps;
    // Makes a callback that records its name, the active scene and whether a popup covers it, all
    // read when it runs and not when it is made.
    const auto note = [&steps](std::string step) {
        return [&steps, step] {
            const bool covered = !PopupMenuManager::instance->popupStack.empty();
            steps.push_back(step + " in " + Use<Scenes>().Active().name + (covered ? ", covered" : ""));
        };
    };
    SceneLoader::OnSceneLoadedCallback.Add(loader, [&note](const Scene&) { note("announced")(); });

    loader.LoadScene("Gameplay", note("done"), note("between"));
    // Each frame asks for another scene, which must be ignored while the switch is under way. The
    // loop has to stop at the third step, because a request after that would be a valid one. The
    // 600 frames are a limit in case the switch hangs.
    for (int frame = 0; frame < 600 && steps.size() < 3; ++frame) {
        loader.LoadScene("Dashboard", note("second done"), note("second between"));
        game.Step();
    }
    game.Wait(1);
    EXPECT_THAT(steps,
                ElementsAre("between in GamePlay, covered", "announced in GamePlay, covered", "done in GamePlay"));
    EXPECT_EQ(PopupMenuManager::instance->fader->currentAlpha, 0);
}

} // namespace
} // namespace testing
