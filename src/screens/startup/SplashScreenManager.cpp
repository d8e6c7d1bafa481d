/*
 * Loads the dashboard behind a progress bar and hides the change of scene with a cover. When the
 * load is done the cover fades in, and OnCovered then switches off the contents beneath it and
 * hands over to the app-open ad step. The cover stays until FadeOutToDashBoard is called, which
 * lifts it and destroys the object.
 */
#include "screens/startup/SplashScreenManager.h"

#include "foundation/StaticData.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "services/ads/RewardManager.h"

namespace TavroZumbit {
namespace {

// The delay serves both fades: the cover is full 0.5 + 0.2 = 0.7 seconds after the load, and gone
// 0.5 + 0.8 = 1.3 seconds after the fade-out is asked for.
constexpr float kCoverDelaySeconds = 0.5f;
constexpr float kCoverInSeconds = 0.2f;
constexpr float kCoverOutSeconds = 0.8f;

} // namespace

void SplashScreenManager::StartLoading() {
    StaticData::IsPushNotification += 1;
    StartDashboardLoading();
}

void SplashScreenManager::StartDashboardLoading() {
    HandleUIForDashBoardLoading();
    StartRoutine(LoadDashBoard_FromSplashScreen());
}

void SplashScreenManager::HandleUIForDashBoardLoading() {
    SplashLoadingParent->SetActive(true);
    ProgressBar->fillAmount = 0;
    LoadingPerc->text = "0%";
}

void SplashScreenManager::HandleVersionTextInLoading(bool IsEnable) {
    VersionText->Object().SetActive(IsEnable);
    VersionText->text = "V" + Use<Device>().AppVersion();
}

Routine SplashScreenManager::LoadDashBoard_FromSplashScreen() {
    const auto load = Use<Scenes>().Load("Dashboard");
    Use<Device>().CollectGarbage();
    while (!load->isDone) {
        ProgressBar->fillAmount = load->progress;
        // The cast drops the fraction, so 0.459 shows as 45%. The full bar is set after the loop,
        // since the last pass may have shown less.
        LoadingPerc->text = std::to_string(int(load->progress * 100)) + "%";
        co_await NextFrame{};
    }
    ProgressBar->fillAmount = 1;
    LoadingPerc->text = "100%";
    FadeAnimation(
        kCoverDelaySeconds, [this] { OnCovered(); }, kCoverInSeconds);
}

void SplashScreenManager::FadeAnimation(float DelayTime, Action EndAction, float time) {
    FadeImage->SetAlpha(0);
    // Unscaled, so the fade also runs while the game's time scale is zero.
    tween::Fade(*FadeImage, 1, time).Delay(DelayTime).Unscaled().Then(std::move(EndAction));
}

void SplashScreenManager::OnCovered() {
    HandleVersionTextInLoading(false);
    MainParent->SetActive(false);
    RewardManager& ads = *RewardManager::instance;
    // At level number 0 no ad is asked for, and the flow goes straight on to AppOpenComp.
    if (StaticData::playerData.LevelNumber == 0) return ads.AppOpenComp();
    ads.appOpenType = AppOpen::GameStart;
    ads.CallAppOpenAd();
}

void SplashScreenManager::FadeOutToDashBoard() {
    tween::Fade(*FadeImage, 0, kCoverOutSeconds).Delay(kCoverDelaySeconds).Unscaled().Then([this] {
        // Waits for the end of the fade, because the cover belongs to this screen.
        Object().Destroy();
    });
}

} // namespace TavroZumbit
