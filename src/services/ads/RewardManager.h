#pragma once

#include "foundation/Game.h"
#include "platform/core/EnumName.h"

namespace platform {
class Button;
class Canvas;
class Image;
class Text;
} // namespace platform

namespace TavroZumbit {

// The positions of ads. The rules know each by its member's name.
BOOST_DEFINE_ENUM_CLASS(RewardType, none, StoreCoinReward);
BOOST_DEFINE_ENUM_CLASS(InterstitialType, LevelSuccess);
BOOST_DEFINE_ENUM_CLASS(BannerTypes, DashBoard, GamePlay);
BOOST_DEFINE_ENUM_CLASS(AppOpen, GameStart, AppFocus);

/// The one place where the game asks for an ad. Every request ends in its completion, with or without one.
class RewardManager final : public Component {
public:
    static inline Ref<RewardManager> instance;

    // Each is set by the caller before its request.
    RewardType rewardType = RewardType::none;
    InterstitialType interstitialType = InterstitialType::LevelSuccess;
    AppOpen appOpenType = AppOpen::GameStart;
    BannerTypes bannerType = BannerTypes::DashBoard;

    Ref<Canvas> NoAd_Canvas;
    Ref<Image> NoAd_AlphaBG;
    Ref<Image> NoAd_BgImage;
    Ref<Button> NoAd_CloseBtn;
    Ref<Text> NoAdHeader;
    Ref<Text> NoAd_InfoText;

    bool IsNoAdPopUpOpen = false; ///< It has been opened at some time.
    bool IsRewardAdShowing = false;
    bool IsInterstitialAdShowing = false;
    bool IsBannerAdShowing = false;

    /// While so, the back key and the result screen's buttons are ignored.
    bool IsAdShowing() const { return IsRewardAdShowing || IsInterstitialAdShowing; }

    // App-open ads

    /// A request made while one is under way shares that one's completion.
    void CallAppOpenAd();
    void AppOpenComp();
    void AppOpenCompFunction(AppOpen appOpen);
    void AppOpenComp_GameStart();
    void AppOpenComp_AppFocus() {}

    // Interstitials

    void CallInterstitialAd();
    void InterstitialComp();
    void InterstitialCompFunction(InterstitialType interstitial);
    void InterstitialComp_LevelSuccess();

    // Rewarded ads

    /// Where the rules have no ad for the position, the reward is free.
    void CallRewardAd();
    void RewardVideoComp();
    /// The end of a rewarded ad that was closed early or never opened.
    void RewardVideoAbandoned();
    void handleRewardState() { IsRewardAdShowing = false; }
    void GrantRewardFunction(RewardType rewardType);
    void GrantReward_StoreCoin();
    bool IsRewardAdLoaded() const;
    void ResetAdTypeState() { rewardType = RewardType::none; }

    // Banners

    /// No position has a banner, so there is nothing to ask for.
    void CallBannerAd() {}
    void DisableBannerAd();

    // The rules. Asking may roll the dice, which moves the chances.

    /// `AdType` is "Interstitial", "Reward", "Banner" or "AppOpen"; any other passes.
    bool IsNeedToShowAd(std::string_view AdPosition, std::string_view AdType);
    bool ValidateAdBeforeShow(std::string_view AdPosition, std::string_view AdType);
    bool CheckIfAnyAppOpenAdTrue();
    bool CheckIfAnyInterstitialAdTrue();
    /// Saves the switch for the ads that the player does not ask for.
    void UpdateAdShowVariable(bool IsShowAd);

    // The popup that answers a rewarded request when no ad is ready

    void Open_NoAD_PopUp();
    void UpdateNoAdPopUpUI(bool IsInternetOn);
    void Close_NoAD_PopUp();

    void SoundAndMusicPause(bool IsPause);

private:
    void OnCreate() override;

    Routine DelayCallAppOpenAd();
    Routine DelayCallInterstitialAd();
    Routine DelayRewardAdCall();

    bool isAppOpenUnderWay = false;
};

} // namespace TavroZumbit
