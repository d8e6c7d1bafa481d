/*
 * Watches reachability each frame and raises an event when the network returns, which has AdmixAds
 * load its ads again. Separately, a routine probes CheckUrl and reports through a callback. The
 * event is static while its handler belongs to this component, so the handler is added on enabling
 * and must go on disabling.
 */
#include "services/connectivity/InternetConnectivity.h"

#include "foundation/objects/Singleton.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "services/ads/AdmixAds.h"

namespace TavroZumbit {
namespace {

constexpr float kProbeSeconds = 5;

} // namespace

void InternetConnectivity::OnCreate() {
    ClaimInstance(Instance, *this);
}

void InternetConnectivity::OnEnable() {
    OnReconnectToServer.Add(*this, [this] { LoadAdAsPerInternet(); });
}

void InternetConnectivity::OnFrame() {
    const bool isReachable = CheckInternet();
    if (IsInternetNotAvailable && isReachable) OnReconnectToServer();
    // Updated after the event, so handlers still see the old value. It starts false, so a game
    // that starts online raises nothing.
    IsInternetNotAvailable = !isReachable;
}

bool InternetConnectivity::CheckInternet() const {
    return Use<Device>().Network() != Reachability::None;
}

Routine InternetConnectivity::CheckInternet_Ping() {
    const HttpRequest request{HttpRequest::Method::Head, CheckUrl, kProbeSeconds};
    const auto response = Use<Http>().Send(request);
    while (!response->isDone) co_await NextFrame{};
    Run(OnInternetCheckCompleted, response->Succeeded());
}

void InternetConnectivity::LoadAdAsPerInternet() {
    AdmixAds::instance->LoadAllAd();
}

void InternetConnectivity::CloseNotification() {
    if (Use<Device>().System() != OperatingSystem::Android) return;
    const AndroidHandle activity = Use<AndroidBridge>().CurrentActivity();
    activity->Call<AndroidHandle>("getSystemService", {"notification"})->Call("cancelAll");
}

void InternetConnectivity::OpenInternetConnectionPopUP(Action action) {
    // An empty action leaves the one stored earlier.
    if (action) ActionAfterClose = std::move(action);
}

Routine InternetConnectivity::StartCountdown(int seconds) {
    // Three seconds give 3, 2, 1, and the routine ends a second after the 1; zero or less ends it
    // at once.
    for (int count = seconds; count >= 1; --count) {
        UpdateCounterText(count);
        co_await Seconds{1};
    }
}

} // namespace TavroZumbit
