#pragma once

#include "platform/scene/PerRun.h"
#include "services/ads/AppOpenAdController.h"
#include "services/ads/BannerViewController.h"
#include "services/ads/InterstitialAdController.h"
#include "services/ads/RewardedAdController.h"

namespace TavroZumbit {

/// Starts the ads service, and holds the controller of each kind of ad.
class AdmixAds final : public Component {
public:
    static inline Ref<AdmixAds> instance;

    Ref<AppOpenAdController> appOpenAdController;
    Ref<InterstitialAdController> interstitialAdController;
    Ref<RewardedAdController> rewardedAdController;
    Ref<BannerViewController> bannerViewController;
    /// False while the service starts and true once it has; no value before that, or after it failed.
    static inline PerRun<std::optional<bool>> _isInitialized;

    void InitializeAdFun();
    void InitializeAdmixMobileAds();
    void LoadAllAd();
    void LoadAllAdAtStart(const AdapterStates& /*initstatus*/) { LoadAllAd(); }
    void LoadRewardedAd() { rewardedAdController->LoadAd(); }
    void LoadAppOpen_WithValidation() { appOpenAdController->LoadAppOpen_WithValidation(); }
    void LoadInterstitial_WithValidation() { interstitialAdController->LoadInterstitial_WithValidation(); }

private:
    void OnCreate() override;
    void OnInitialized(const std::optional<AdapterStates>& status);
};

} // namespace TavroZumbit
