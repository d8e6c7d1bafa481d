/*
 * Decides whether a request goes to an ad controller or straight to its completion. The caller
 * sets the position field, a Call method puts it to SkyraManager's rules, and a routine then shows
 * the ad. A refused request runs its completion at once. The interstitial and rewarded controllers
 * raise their showing flags and call back here when they are done; the completions lower the
 * flags, restore the sound and move the game on.
 */
#include "services/ads/RewardManager.h"

#include "foundation/StaticData.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/utility/LogData.h"
#include "platform/ui/Ui.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/feedback/AnimationController.h"
#include "screens/input/QueueManager.h"
#include "screens/result/WinLossScreenUI.h"
#include "screens/startup/SplashScreenManager.h"
#include "services/ads/AdmixAds.h"
#include "services/cloud/SkyraManager.h"
#include "services/connectivity/InternetConnectivity.h"

namespace TavroZumbit {
namespace {

// IsNeedToShowAd tells the types apart by exact text, so a misspelt one would match no rule and
// pass.
constexpr std::string_view kInterstitial = "Interstitial";
constexpr std::string_view kReward = "Reward";
constexpr std::string_view kBanner = "Banner";
constexpr std::string_view kAppOpen = "AppOpen";

constexpr float kAppOpenDelaySeconds = 0.1f;
constexpr float kRewardStateSeconds = 1;
constexpr float kPopupDelaySeconds = 0.01f;

} // namespace

void RewardManager::OnCreate() {
    ClaimInstance(instance, *this);
}

void RewardManager::CallAppOpenAd() {
    if (isAppOpenUnderWay) return;
    // The order matters: the rules come last because asking them may roll the dice. With ads
    // switched off or another ad showing, the chance stays as it was.
    if (!StaticData::IsAdShow || IsAdShowing() || !IsNeedToShowAd(EnumName(appOpenType), kAppOpen))
        return AppOpenComp();
    // Raised before the delay starts, so a second request during the wait returns early instead of
    // starting a second routine. AppOpenComp lowers it.
    isAppOpenUnderWay = true;
    StartRoutine(DelayCallAppOpenAd());
}

Routine RewardManager::DelayCallAppOpenAd() {
    co_await RealSeconds{kAppOpenDelaySeconds};
    // The check in CallAppOpenAd is out of date after the wait, since a rewarded or interstitial
    // ad may have started in the meantime. The request still has to complete, or isAppOpenUnderWay
    // would stay true and block later ones.
    if (IsAdShowing()) { // The player was quicker.
        AppOpenComp();
        co_return;
    }
    SoundAndMusicPause(true);
    AdmixAds::instance->appOpenAdController->ShowAd();
}

void RewardManager::AppOpenComp() {
    isAppOpenUnderWay = false;
    CallBannerAd();
    if (!IsAdShowing()) SoundAndMusicPause(false); // Another ad keeps its silence.
    // Only the game start has a screen waiting behind the ad. For AppFocus the request ends here.
    if (appOpenType == AppOpen::GameStart) AppOpenComp_GameStart();
}

void RewardManager::AppOpenCompFunction(AppOpen appOpen) {
    if (appOpen == AppOpen::GameStart) {
        AppOpenComp_GameStart();
    } else {
        AppOpenComp_AppFocus();
    }
}

void RewardManager::AppOpenComp_GameStart() {
    if (SplashScreenManager::Instance) SplashScreenManager::Instance->FadeOutToDashBoard();
    if (StaticData::IsPushNotification == 1) LogData::Log("Need to show Notification Panel");
}

void RewardManager::CallInterstitialAd() {
    DisableBannerAd();
    // With ads switched off the rules are not asked, so no roll is spent. The completion runs
    // directly, and the player moves on without an ad.
    if (!StaticData::IsAdShow || !IsNeedToShowAd(EnumName(interstitialType), kInterstitial)) return InterstitialComp();
    StartRoutine(DelayCallInterstitialAd());
}

Routine RewardManager::DelayCallInterstitialAd() {
    SoundAndMusicPause(true);
    AdmixAds::instance->interstitialAdController->ShowAd();
    // Nothing follows this wait; a co_await is what makes the function a coroutine.
    co_await NextFrame{};
}

void RewardManager::InterstitialComp() {
    LogData::Log("InterstitialComp");
    // Lowered before the follow-up, because the result screen that it returns to ignores its
    // buttons while IsAdShowing is true.
    IsInterstitialAdShowing = false;
    SoundAndMusicPause(false);
    InterstitialCompFunction(interstitialType);
}

void RewardManager::InterstitialCompFunction(InterstitialType interstitial) {
    if (interstitial == InterstitialType::LevelSuccess) {
        InterstitialComp_LevelSuccess();
    } else {
        LogData::Log("Default case");
    }
}

void RewardManager::InterstitialComp_LevelSuccess() {
    LogData::Log("InterstitialComp_NextLevel");
    WinLossScreenUI::instance->AfterInterstitial_ContinueBtnReward();
}

void RewardManager::CallRewardAd() {
    DisableBannerAd();
    // StaticData::IsAdShow is not consulted here: that switch covers the ads that the player does
    // not ask for, and this one is asked for.
    if (IsNeedToShowAd(EnumName(rewardType), kReward)) {
        LogData::LogWarning("Validation true");
        StartRoutine(DelayRewardAdCall());
    } else {
        LogData::LogWarning("Validation false");
        RewardVideoComp();
    }
}

Routine RewardManager::DelayRewardAdCall() {
    AdmixAds::instance->rewardedAdController->ShowAd();
    co_await NextFrame{};
}

void RewardManager::RewardVideoComp() {
    CallBannerAd();
    // After an earned reward the showing flag stays up for one more second, so the back key and
    // the result screen's buttons remain ignored for that time. On the free path no ad has raised
    // it.
    CallLater(kRewardStateSeconds, [this] { handleRewardState(); });
    SoundAndMusicPause(false);
    if (rewardType == RewardType::StoreCoinReward) GrantReward_StoreCoin();
}

void RewardManager::RewardVideoAbandoned() {
    // No reward was earned, so the flag falls at once and nothing is granted.
    handleRewardState();
    SoundAndMusicPause(false);
}

void RewardManager::GrantRewardFunction(RewardType rewardType) {
    if (rewardType == RewardType::StoreCoinReward) GrantReward_StoreCoin();
}

void RewardManager::GrantReward_StoreCoin() {
    const int amount = SkyraManager::Instance->Skyra_StoreData.WatchAdCoinAmount;
    if (DashboardUI::instance) {
        // The animation call receives the amount and this branch leaves TotalCoins alone. Without
        // a dashboard the sum is added directly: 200 coins and an amount of 50 give 250.
        DashboardUI::instance->CoinCollectAnimation(amount);
    } else {
        StaticData::playerData.TotalCoins += amount; // A late reward is still owed, with nowhere to fly to.
    }
}

bool RewardManager::IsRewardAdLoaded() const {
    return AdmixAds::instance->rewardedAdController->IsRewardAdLoaded();
}

void RewardManager::DisableBannerAd() {
    AdmixAds::instance->bannerViewController->DestroyAd();
}

bool RewardManager::IsNeedToShowAd(std::string_view AdPosition, std::string_view AdType) {
    SkyraManager& rules = *SkyraManager::Instance;
    if (AdType == kInterstitial) return rules.Validate_Interstitial(AdPosition);
    if (AdType == kReward) return rules.Validate_Reward(AdPosition);
    if (AdType == kBanner) return rules.Validate_Banner(AdPosition);
    if (AdType == kAppOpen) return rules.Validate_AppOpen(AdPosition);
    LogData::Log("Default case");
    return true;
}

bool RewardManager::ValidateAdBeforeShow(std::string_view AdPosition, std::string_view AdType) {
    return IsNeedToShowAd(AdPosition, AdType);
}

bool RewardManager::CheckIfAnyAppOpenAdTrue() {
    // The second position is asked only if the first is refused. When GameStart passes, AppFocus
    // gets no roll and its chance does not move.
    return IsNeedToShowAd(EnumName(AppOpen::GameStart), kAppOpen) ||
           IsNeedToShowAd(EnumName(AppOpen::AppFocus), kAppOpen);
}

bool RewardManager::CheckIfAnyInterstitialAdTrue() {
    // This is a real roll and not a mere look, so a check before loading also moves the chance
    // that the later request to show will meet.
    return IsNeedToShowAd(EnumName(InterstitialType::LevelSuccess), kInterstitial);
}

void RewardManager::UpdateAdShowVariable(bool IsShowAd) {
    LogData::LogWarning(std::string("UpdateAdShowVariable == > ") + (StaticData::IsAdShow ? "True" : "False"));
    StaticData::IsAdShow = IsShowAd;
}

void RewardManager::Open_NoAD_PopUp() {
    // A repeated request leaves the open popup as it is, without restarting its animation or
    // changing its text.
    if (NoAd_Canvas->IsEnabled()) return;
    IsNoAdPopUpOpen = true;
    // The text is set before the animation starts, from the connection as it stands at that
    // moment.
    UpdateNoAdPopUpUI(InternetConnectivity::Instance->CheckInternet());
    AnimationController::Instance->PopUpOpenAnimationCall(NoAd_Canvas, NoAd_BgImage, NoAd_AlphaBG, {}, {},
                                                          kPopupDelaySeconds);
}

void RewardManager::UpdateNoAdPopUpUI(bool IsInternetOn) {
    NoAdHeader->text = IsInternetOn ? "No Ads !" : "No Internet Available!";
    NoAd_InfoText->text = IsInternetOn ? "Ads are currently unavailable. \n Please try again soon."
                                       : "Please check your internet connection \n and try again.";
}

void RewardManager::Close_NoAD_PopUp() {
    QueueManager::instance->PopScreeen();
    NoAd_Canvas->SetEnabled(false);
}

void RewardManager::SoundAndMusicPause(bool IsPause) {
    AudioManager::Instance->PauseSoundAndMusic(IsPause);
}

} // namespace TavroZumbit
