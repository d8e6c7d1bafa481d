/*
 * Takes a full-screen ad from request to release, in a slot that the derived class supplies
 * through HeldAd. OnLoaded fills the slot and hooks the ad's events. ShowHeldAd then opens a
 * showing, and the first close or failure event ends it and posts the derived class's follow-up to
 * the Dispatcher. Loading the next ad is left to those follow-ups.
 */
#include "services/ads/FullScreenAdController.h"

#include "foundation/utility/LogData.h"
#include "platform/scene/Dispatcher.h"
#include "services/ads/AdLog.h"
#include "services/connectivity/InternetConnectivity.h"

namespace TavroZumbit {

void FullScreenAdController::LoadAd() {
    if (!InternetConnectivity::Instance->CheckInternet()) return;
    if (format == AdFormat::Rewarded) LogData::LogError("LoadAd");
    if (IsReady()) return;
    // Reached only when the slot is empty or its ad can no longer show, so a spent ad is released
    // before its successor is requested.
    DestroyAd();
    LogData::Log("Loading " + wording.name + ".");
    Use<AdService>().Load(format, _adUnitId, AdRequest{}, std::bind_front(&FullScreenAdController::OnLoaded, this));
}

void FullScreenAdController::OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<std::string>& error) {
    if (error) return LogData::LogError(wording.Name + " failed to load an ad with error : " + *error);
    if (!ad) return LogData::LogError(wording.emptyLoad);
    LogData::Log(wording.Name + " loaded with response : " + ad->ResponseInfo());
    HeldAd() = ad;
    RegisterEventHandlers(*ad);
}

void FullScreenAdController::DestroyAd() {
    if (!HeldAd()) return;
    LogData::Log("Destroying " + wording.name + ".");
    // The slot is emptied before Destroy runs, so code reached from that call finds no held ad.
    std::exchange(HeldAd(), nullptr)->Destroy();
}

void FullScreenAdController::RegisterEventHandlers(FullScreenAd& ad) {
    if (format != AdFormat::Rewarded) LogAdPayments(ad, *this, wording.Name);
    LogAdEvents(ad, *this, wording.Name);
    ad.onClosed.Add(*this, [this] { EndShowing([this] { AfterClose(); }); });
    ad.onFailedToOpen.Add(*this, [this](const std::string& error) {
        LogData::LogError(wording.Name + " failed to open full screen content with error : " + error);
        EndShowing([this] { AfterFailureToOpen(); });
    });
}

bool FullScreenAdController::IsReady() {
    return HeldAd() && HeldAd()->CanShow();
}

void FullScreenAdController::ShowHeldAd(Action onReward) {
    isShowing = true;
    HeldAd()->Show(std::move(onReward));
}

void FullScreenAdController::EndShowing(Action followUp) {
    // The exchange lets one event through for each showing: a second one finds false and posts
    // nothing.
    if (std::exchange(isShowing, false)) Use<Dispatcher>().Post(std::move(followUp));
}

} // namespace TavroZumbit
