#pragma once

#include "services/ads/FullScreenAdController.h"

namespace TavroZumbit {

/// The ad that the player chooses to watch for a reward.
class RewardedAdController final : public FullScreenAdController {
public:
    RewardedAdController();

    Action AdFullScreenFailed;  ///< Runs in the frame after the ad has failed to open.
    bool IsRewardGrant = false; ///< The showing under way has earned its reward.

    /// Without a ready ad, opens the no-ads popup and grants nothing.
    void ShowAd();
    bool IsRewardAdLoaded() { return IsReady(); }
    void AfterAdFunction();
    void AfterAdIsShowFailed();

private:
    void OnEnable() override;
    std::shared_ptr<FullScreenAd>& HeldAd() override { return _rewardedAd; }
    void AfterFailureToOpen() override { Run(AdFullScreenFailed); }

    void EndRewardState();

    std::shared_ptr<FullScreenAd> _rewardedAd;
};

} // namespace TavroZumbit
