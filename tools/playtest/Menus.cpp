/*
 * Takes a driver through the menus by waiting on the game's own state and tapping objects by name.
 * Each wait steps the game, and throws Stuck when its patience runs out, so a caller that gets
 * control back can go on from the awaited screen.
 */
#include "playtest/Menus.h"

#include <fmt/format.h>

#include "battle/level/GamePlayManager.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/input/InputController.h"
#include "screens/popups/Fader.h"
#include "screens/popups/PopupMenuManager.h"
#include "screens/startup/SplashScreenManager.h"
#include "screens/tutorial/FTUE_Manager.h"

namespace playtest {

using namespace TavroZumbit;

namespace {

constexpr float kPatienceSeconds = 40;
constexpr float kSlideSeconds = 0.5f;

bool IsCovered() {
    // The splash screen is tested first, so the popup manager is not touched while it is up. A
    // fader that is still partly visible counts as cover.
    return SplashScreenManager::Instance || PopupMenuManager::instance->fader->currentAlpha > 0;
}

} // namespace

void AwaitDashboard(Driver& driver) {
    // The dashboard has to exist before IsCovered is asked, as that may reach into the popup
    // manager.
    const auto isReady = [] { return DashboardUI::instance && !IsCovered() && InputController::CanInput; };
    driver.WaitUntil(isReady, kPatienceSeconds, "the dashboard");
}

bool ShowsTutorialStep(int step) {
    const auto& tutorial = FTUE_Manager::instance;
    return tutorial && tutorial->IsIntroStart && tutorial->IntroIndex == step;
}

void AwaitTutorialStep(Driver& driver, int step) {
    driver.WaitUntil([step] { return ShowsTutorialStep(step) && !IsCovered(); }, kPatienceSeconds,
                     fmt::format("tutorial step {}", step));
}

void StartLevel(Driver& driver) {
    const auto isPlaying = [] { return GamePlayManager::instance && GamePlayManager::instance->IsPlaying(); };
    if (CanTap("HomePage/Battle")) driver.Tap("HomePage/Battle");
    // A level may begin at once or ask for a car first, so either ends this wait.
    driver.WaitUntil([&] { return isPlaying() || CanTap("CarChoice/Battle"); }, kPatienceSeconds, "the level");
    if (isPlaying()) return;
    // Gives the car choice time to slide in, so that the tap lands where the button comes to rest.
    driver.Wait(kSlideSeconds);
    driver.Tap("CarChoice/Battle");
    driver.WaitUntil(isPlaying, kPatienceSeconds, "the start of play");
}

void OpenUpgradePopup(Driver& driver, int controller) {
    driver.TapWhenReady("UpgradeTab");
    driver.TapWhenReady(fmt::format("UpgradeCard{}", controller));
    driver.Wait(kSlideSeconds);
}

} // namespace playtest
