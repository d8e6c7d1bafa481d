/*
 * Shows the held interstitial, or completes the request at once when none is ready. Both a close
 * and a failure to open reach AfterAdFunction through AfterAdAction, which OnEnable must have set.
 * It completes the request before it considers the next load.
 */
#include "services/ads/InterstitialAdController.h"

#include "foundation/utility/LogData.h"
#include "services/ads/RewardManager.h"

namespace TavroZumbit {

InterstitialAdController::InterstitialAdController()
    : FullScreenAdController(AdFormat::Interstitial,
                             {"Interstitial ad", "interstitial ad",
                              "Unexpected error: Interstitial load event fired with null ad and null error."}) {}

void InterstitialAdController::OnEnable() {
    AfterAdAction = [this] { AfterAdFunction(); };
}

void InterstitialAdController::LoadInterstitial_WithValidation() {
    if (RewardManager::instance && RewardManager::instance->CheckIfAnyInterstitialAdTrue()) LoadAd();
}

void InterstitialAdController::ShowAd() {
    if (!IsReady()) {
        LogData::LogError("Interstitial ad is not ready yet.");
        // The load serves a later request; this one does not wait for it.
        LoadInterstitial_WithValidation();
        return RewardManager::instance->InterstitialComp();
    }
    LogData::Log("Showing interstitial ad.");
    // Raised before the ad opens. InterstitialComp lowers it again, whether the ad closes or fails
    // to open.
    RewardManager::instance->IsInterstitialAdShowing = true;
    ShowHeldAd();
}

void InterstitialAdController::AfterClose() {
    LogData::Log("Dispatcher: interstitial ad follow-up");
    Run(AfterAdAction);
}

void InterstitialAdController::AfterAdFunction() {
    LogData::Log("AfterAdFunction");
    LogData::Log("Interstitial ad full screen content closed AfterAdFunction.");
    RewardManager::instance->InterstitialComp();
    LoadInterstitial_WithValidation();
}

} // namespace TavroZumbit
