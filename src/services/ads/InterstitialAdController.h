#pragma once

#include "services/ads/FullScreenAdController.h"

namespace TavroZumbit {

/// The ad between a won level and the dashboard.
class InterstitialAdController final : public FullScreenAdController {
public:
    InterstitialAdController();

    /// Loads only if the rules could let one show.
    void LoadInterstitial_WithValidation();
    /// Always ends in RewardManager::InterstitialComp, at once when no ad is ready.
    void ShowAd();
    void AfterAdFunction();

private:
    void OnEnable() override;
    std::shared_ptr<FullScreenAd>& HeldAd() override { return _interstitialAd; }
    void AfterClose() override;

    std::shared_ptr<FullScreenAd> _interstitialAd;
};

} // namespace TavroZumbit
