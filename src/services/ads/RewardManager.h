#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

enum class RewardType { none, StoreCoinReward };
enum class InterstitialType { LevelSuccess };
enum class AppOpen { GameStart, AppFocus };

/// The one place where the game asks for an ad. Every request ends in its completion, with or without one.
class RewardManager final : public Component {
public:
    static inline Ref<RewardManager> instance;

    // Each is set by the caller before its request.
    RewardType rewardType = RewardType::none;
    InterstitialType interstitialType = InterstitialType::LevelSuccess;
    AppOpen appOpenType = AppOpen::GameStart;

    bool IsRewardAdShowing = false;
    bool IsInterstitialAdShowing = false;

    /// While so, the back key and the result screen's buttons are ignored.
    bool IsAdShowing() const { return IsRewardAdShowing || IsInterstitialAdShowing; }

    void CallAppOpenAd();
    void CallInterstitialAd();
    void CallRewardAd();
    void AppOpenComp();
};

} // namespace TavroZumbit
