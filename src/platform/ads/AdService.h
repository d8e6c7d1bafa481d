#pragma once
// What the game needs of an ads service.

#include <map>
#include <optional>
#include <string>

#include "platform/core/EnumName.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace platform {

enum class AdFormat { AppOpen, Interstitial, Rewarded };
enum class BannerPlace { Top, Bottom };
BOOST_DEFINE_ENUM_CLASS(AdapterState, NotReady, Ready);

/// The sources of ads behind the service, by name.
using AdapterStates = std::map<std::string, AdapterState>;

/// What the game says about the player, for all requests and for one. It says nothing.
struct AdRequestConfiguration {};
struct AdRequest {};

struct AdValue {
    int64_t micros = 0; ///< Millionths of the currency's unit.
    std::string currencyCode;
};

class Ad {
public:
    virtual ~Ad() = default;

    /// Where the ad came from, for a log.
    virtual std::string ResponseInfo() const = 0;
    virtual void Destroy() = 0;

    Event<const AdValue&> onPaid;
    Event<> onImpression;
    Event<> onClicked;
    Event<> onOpened; ///< Its full-screen content.
    Event<> onClosed;
};

/// A loaded ad, good for one showing. That showing ends in `onClosed` or `onFailedToOpen`, even if the ad is destroyed
/// meanwhile.
class FullScreenAd : public Ad {
public:
    virtual bool CanShow() const = 0;
    /// A rewarded ad runs `onReward` if the player earns it.
    virtual void Show(Action onReward) = 0;

    Event<const std::string&> onFailedToOpen;
};

/// A strip that shows its ad from the moment that it has loaded, unless it is hidden.
class BannerView : public Ad {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<> onLoaded;
    Event<const std::string&> onLoadFailed;
};

/// The run is handed one. Its callbacks come in a later frame.
class AdService {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<std::string> error)>;

    virtual ~AdService() = default;

    /// `done` gets nothing when the service cannot start.
    virtual void Initialize(std::function<void(std::optional<AdapterStates>)> done) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
    /// `size` is in the points of a phone, whose screen is 360 across.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, Vec2 size, BannerPlace place) = 0;

    // To be set before Initialize.
    bool raisesEventsOnMainThread = false;
    AdRequestConfiguration requestConfiguration;
};

} // namespace platform
