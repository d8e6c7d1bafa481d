/*
 * Shows a held app-open ad, or reports completion without one. Either way a new load is requested
 * before AppOpenComp, so that the next showing has a chance of finding an ad.
 */
#include "services/ads/AppOpenAdController.h"

#include "foundation/utility/LogData.h"
#include "services/ads/RewardManager.h"

namespace TavroZumbit {

AppOpenAdController::AppOpenAdController()
    : FullScreenAdController(AdFormat::AppOpen,
                             {"App open ad", "app open ad",
                              "Unexpected error: App open ad load event fired with  null ad and null error."}) {}

void AppOpenAdController::OnEnable() {
    AfterAdAction = [this] { AfterAdFunction(); };
}

void AppOpenAdController::LoadAppOpen_WithValidation() {
    // Without a RewardManager there are no rules to ask, so nothing is loaded.
    if (RewardManager::instance && RewardManager::instance->CheckIfAnyAppOpenAdTrue()) LoadAd();
}

void AppOpenAdController::ShowAd() {
    if (!IsReady()) {
        LogData::LogError("App open ad is not ready yet.");
        // This load serves a later showing; the present one does not wait for it.
        LoadAppOpen_WithValidation();
        return RewardManager::instance->AppOpenComp();
    }
    LogData::Log("Showing app open ad.");
    ShowHeldAd();
}

void AppOpenAdController::AfterAdFunction() {
    LoadAppOpen_WithValidation();
    RewardManager::instance->AppOpenComp();
}

} // namespace TavroZumbit
