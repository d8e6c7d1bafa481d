/*
 * Starts the ads service and, once it reports success, loads the first ads. InitializeAdFun sets
 * the service's options before the start, and OnInitialized receives the outcome.
 */
#include "services/ads/AdmixAds.h"

#include <fmt/format.h>

#include "foundation/objects/Singleton.h"
#include "foundation/utility/LogData.h"

namespace TavroZumbit {

void AdmixAds::OnCreate() {
    ClaimInstance(instance, *this);
}

void AdmixAds::InitializeAdFun() {
    AdService& service = Use<AdService>();
    service.raisesEventsOnMainThread = true;
    service.requestConfiguration = {};
    InitializeAdmixMobileAds();
}

void AdmixAds::InitializeAdmixMobileAds() {
    // Any value, false or true, means a start is under way or done, so repeated calls do nothing.
    if (_isInitialized.Get().has_value()) return;
    _isInitialized = std::optional(false);
    LogData::LogWarning("Admix Mobile Ads Initializing.");
    Use<AdService>().Initialize(std::bind_front(&AdmixAds::OnInitialized, this));
}

void AdmixAds::OnInitialized(const std::optional<AdapterStates>& status) {
    if (!status) {
        LogData::LogError("Admix Mobile Ads initialization failed.");
        // Clearing the value, where false would block it, lets a later call try again.
        _isInitialized = std::optional<bool>();
        return;
    }
    for (const auto& [name, state] : *status) LogData::Log(fmt::format("Adapter {0} is {1}", name, EnumName(state)));
    LogData::LogError("Admix Mobile Ads Initializing success");
    // Loading is requested before the state turns true, so whoever sees true knows that the first
    // requests were made.
    LoadAllAd();
    _isInitialized = std::optional(true);
}

void AdmixAds::LoadAllAd() {
    rewardedAdController->LoadAd();
    appOpenAdController->LoadAppOpen_WithValidation();
    interstitialAdController->LoadInterstitial_WithValidation();
}

} // namespace TavroZumbit
