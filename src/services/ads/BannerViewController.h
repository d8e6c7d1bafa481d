#pragma once

#include "foundation/Game.h"
#include "platform/ads/AdService.h"

namespace TavroZumbit {

/// The strip of advertising at the top of the screen. No screen asks for one at present.
class BannerViewController final : public Component {
public:
    std::string _adUnitId;

    void CreateBannerView();
    void LoadAd();
    void ShowAd();
    void HideAd();
    void DestroyAd();

private:
    void ListenToAdEvents();

    std::shared_ptr<BannerView> _bannerView;
};

} // namespace TavroZumbit
