/*
 * Serves ads built by the game's own looks functions. Load hands out a Card, whose Show puts up an
 * AdCard and passes its end on as events, and CreateBanner hands out a Banner, which stays off
 * until it has loaded. Load results and failures go through the dispatcher. The service must
 * outlive its cards, which hold a plain reference to it.
 */
#include "platform/ads/HouseAds.h"

#include "platform/ads/AdCard.h"
#include "platform/scene/Dispatcher.h"

namespace platform {
namespace {

// Turns the 360 points of a phone's width into 1080 reference pixels.
constexpr float kPixelsPerPoint = 3;
constexpr const char* kSource = "house ads";

SceneObject& InactiveRoot(std::string name) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.SetActive(false);
    root.KeepAcrossLoads();
    return root;
}

} // namespace

class HouseAds::Card final : public FullScreenAd, public std::enable_shared_from_this<Card> {
public:
    Card(HouseAds& service, AdFormat format) : service(service), format(format) {}

    std::string ResponseInfo() const override { return kSource; }
    void Destroy() override { isSpent = true; }
    bool CanShow() const override { return !isSpent; }

    void Show(Action onReward) override {
        // Spent before the second test, so an ad refused because another is showing cannot be
        // shown later.
        if (std::exchange(isSpent, true)) return FailToOpen("the ad has been used");
        if (service.shownCard) return FailToOpen("another ad is showing");

        SceneObject& root = InactiveRoot("HouseAd");
        service.shownCard = service.looks.card(root, format, service.cardsShown++);
        // The reward waits for the card to go, so that the player sees it arrive.
        service.shownCard->onClosed = [self = shared_from_this(), onReward](bool earnedReward) {
            if (earnedReward) Run(onReward);
            // The reward comes before the close, and self keeps the ad alive until then even if
            // the game has dropped it.
            self->onClosed();
        };
        root.SetActive(true);
        onOpened();
        onImpression();
        onPaid({.micros = 0, .currencyCode = "XXX"}); // The standard code for no currency.
    }

private:
    void FailToOpen(std::string reason) {
        Use<Dispatcher>().Post([self = shared_from_this(), reason] { self->onFailedToOpen(reason); });
    }

    HouseAds& service;
    AdFormat format;
    bool isSpent = false;
};

class HouseAds::Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
public:
    explicit Banner(SceneObject& root) : root(root) {}

    std::string ResponseInfo() const override { return kSource; }
    void Destroy() override {
        // Emptying root first makes a second Destroy, or a load that finishes later, do nothing.
        if (root) std::exchange(root, nullptr)->Destroy();
    }
    void Load(const AdRequest&) override {
        Use<Dispatcher>().Post([self = shared_from_this()] { self->FinishLoading(); });
    }
    void Show() override { SetHidden(false); }
    void Hide() override { SetHidden(true); }

private:
    void FinishLoading() {
        if (!root) return;
        isLoaded = true;
        onLoaded();
        // Reads isHidden after the listener, which may have called Hide. If it called Show, the
        // strip is already on and raises no second impression.
        SetHidden(isHidden);
    }

    // Before loading this only notes the wish. Afterwards each turn from off to on raises an
    // impression.
    void SetHidden(bool value) {
        isHidden = value;
        const bool shows = isLoaded && !isHidden;
        if (!root || root->IsActiveSelf() == shows) return;
        root->SetActive(shows);
        if (shows) onImpression();
    }

    Ref<SceneObject> root;
    bool isLoaded = false;
    bool isHidden = false;
};

void HouseAds::Initialize(std::function<void(std::optional<AdapterStates>)> done) {
    Use<Dispatcher>().Post([done] { done(AdapterStates{{kSource, AdapterState::Ready}}); });
}

void HouseAds::Load(AdFormat format, const std::string& unitId, const AdRequest&, LoadCallback done) {
    // Whether unitId is empty is tested now, since the referenced string may be gone when this
    // runs.
    Use<Dispatcher>().Post([this, format, hasUnit = !unitId.empty(), done] {
        if (!hasUnit) return done(nullptr, "no ad unit");
        done(std::make_shared<Card>(*this, format), std::nullopt);
    });
}

std::shared_ptr<BannerView> HouseAds::CreateBanner(const std::string&, Vec2 size, BannerPlace place) {
    SceneObject& root = InactiveRoot("HouseBanner");
    looks.banner(root, size * kPixelsPerPoint, place);
    return std::make_shared<Banner>(root);
}

} // namespace platform
