#pragma once

#include "services/ads/FullScreenAdController.h"

namespace TavroZumbit {

/// The ad at the game's start and on a return from the background.
class AppOpenAdController final : public FullScreenAdController {
public:
    AppOpenAdController();

    /// Loads only if the rules could let one show.
    void LoadAppOpen_WithValidation();
    /// Always ends in RewardManager::AppOpenComp, at once when no ad is ready.
    void ShowAd();
    void AfterAdFunction();

private:
    void OnEnable() override;
    void OnDisable() override { AfterAdAction = {}; }
    std::shared_ptr<FullScreenAd>& HeldAd() override { return _appOpenAd; }

    std::shared_ptr<FullScreenAd> _appOpenAd;
};

} // namespace TavroZumbit
