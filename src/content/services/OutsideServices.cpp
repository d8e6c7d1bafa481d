/*
 * Fills the engine's service slots with default implementations and leaves alone those already
 * filled. The options decide only between two devices and two answers to whether the network is
 * there; the rest is the same either way. Settings must be in place first, since the remote
 * configuration's address is read from them. The ad service is given the two builders from
 * HouseAdLooks.
 */
#include "content/GameOptions.h"
#include "content/services/HouseAdLooks.h"
#include "content/services/ServiceContent.h"
#include "foundation/data/Settings.h"
#include "platform/cloud/CloudServices.h"
#include "platform/cloud/FileReports.h"
#include "platform/cloud/HttpRemoteConfig.h"
#include "platform/cloud/PushMessages.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/Permissions.h"
#include "platform/device/ReviewService.h"
#include "platform/net/CurlHttp.h"

namespace TavroZumbit {
namespace {

// The slot is looked up by interface, and the implementation is constructed only if it is empty.
// The arguments are still evaluated by the caller, so Use<Settings>() runs even when a
// RemoteConfig was given.
template <class Service, class Implementation, class... Arguments>
void ProvideUnlessGiven(Arguments&&... arguments) {
    Engine& engine = Engine::Current();
    if (engine.Find<Service>()) return;
    engine.Provide<Service>(std::make_shared<Implementation>(std::forward<Arguments>(arguments)...));
}

} // namespace

void ProvideServices(const GameOptions& options) {
    if (options.reachesOutside) {
        ProvideUnlessGiven<Device, DesktopDevice>(TAVRO_VERSION);
        // The device is looked up when the check runs, not captured here, so a device given
        // beforehand is the one asked.
        ProvideUnlessGiven<Http, CurlHttp>([] { return Use<Device>().Network() != Reachability::None; });
    } else {
        ProvideUnlessGiven<Device, UnattendedDevice>(TAVRO_VERSION);
        ProvideUnlessGiven<Http, CurlHttp>([] { return false; });
    }
    ProvideUnlessGiven<Permissions, NoPermissions>();
    ProvideUnlessGiven<ReviewService, NoReviewService>();
    ProvideUnlessGiven<CloudServices, BuiltInCloudServices>();
    ProvideUnlessGiven<RemoteConfig, HttpRemoteConfig>(Use<Settings>().remote_config_url);
    ProvideUnlessGiven<PushMessages, NoPushMessages>();
    ProvideUnlessGiven<Analytics, FileAnalytics>();
    ProvideUnlessGiven<CrashReports, FileCrashReports>();
    ProvideUnlessGiven<AdService, HouseAds>(HouseAdLooks{BuildAdCard, BuildAdBanner});
}

} // namespace TavroZumbit
