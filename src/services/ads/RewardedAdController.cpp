/*
 * Shows the held rewarded ad and sees that each showing ends in a reward or in
 * RewardVideoAbandoned. The reward callback pays at once, while the close or failure follow-up
 * cleans up a frame later and loads the next ad. IsRewardGrant tells that follow-up whether
 * payment has already happened.
 */
#include "services/ads/RewardedAdController.h"

#include "foundation/utility/LogData.h"
#include "services/ads/RewardManager.h"

namespace TavroZumbit {

RewardedAdController::RewardedAdController()
    : FullScreenAdController(
          AdFormat::Rewarded,
          {"Rewarded ad", "rewarded ad", "Unexpected error: Rewarded load event fired with null ad and null error."}) {}

void RewardedAdController::OnEnable() {
    AfterAdAction = [this] { AfterAdFunction(); };
    AdFullScreenFailed = [this] { AfterAdIsShowFailed(); };
}

void RewardedAdController::ShowAd() {
    RewardManager& pacing = *RewardManager::instance;
    if (!IsReady()) {
        LogData::LogError("Rewarded ad is not ready yet.");
        pacing.CallBannerAd();
        LoadAd();
        return pacing.Open_NoAD_PopUp();
    }
    LogData::Log("reward Ad Show");
    pacing.SoundAndMusicPause(true);
    pacing.IsRewardAdShowing = true;
    // A reward that arrived after the previous close would have left this true, and an unearned
    // showing would then pass for a paid one.
    IsRewardGrant = false;
    // The mark belongs to this showing and is shared by copies of the callback, so a repeated
    // reward event pays nothing more.
    ShowHeldAd([this, isPaid = std::make_shared<bool>(false)] {
        if (std::exchange(*isPaid, true)) return;
        IsRewardGrant = true;
        RewardManager::instance->RewardVideoComp();
    });
}

void RewardedAdController::AfterAdFunction() {
    RewardManager::instance->CallBannerAd();
    LoadAd();
    EndRewardState();
}

void RewardedAdController::AfterAdIsShowFailed() {
    EndRewardState();
    RewardManager::instance->CallBannerAd();
    LoadAd();
}

void RewardedAdController::EndRewardState() {
    // An earned reward has already been wound up by RewardVideoComp, so only an unearned showing
    // is ended here.
    if (!std::exchange(IsRewardGrant, false)) RewardManager::instance->RewardVideoAbandoned();
}

} // namespace TavroZumbit
