#pragma once

#include "platform/ads/AdService.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class AdCard;

/// What house ads look like. Each function builds on an inactive root object.
struct HouseAdLooks {
    /// `turn` counts the cards shown before, so that they can differ.
    std::function<AdCard&(SceneObject& root, AdFormat format, int turn)> card;
    /// `size` is in reference pixels.
    std::function<void(SceneObject& root, Vec2 size, BannerPlace place)> banner;
};

/// An ads service that shows the game's own art. It needs no account and no server, and pays nothing.
class HouseAds final : public AdService {
public:
    explicit HouseAds(HouseAdLooks looks) : looks(std::move(looks)) {}

    void Initialize(std::function<void(std::optional<AdapterStates>)> done) override;
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, Vec2 size, BannerPlace place) override;

private:
    class Card;
    class Banner;

    HouseAdLooks looks;
    Ref<AdCard> shownCard;
    int cardsShown = 0;
};

} // namespace platform
