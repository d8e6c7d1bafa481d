/*
 * Keeps at most one banner and logs what happens to it. LoadAd creates the view when there is
 * none, while showing, hiding and destroying do nothing without one.
 */
#include "services/ads/BannerViewController.h"

#include "foundation/utility/LogData.h"
#include "services/ads/AdLog.h"

namespace TavroZumbit {
namespace {

const Vec2 kBannerSize{320, 50};
constexpr const char* kName = "Banner view";

} // namespace

void BannerViewController::CreateBannerView() {
    LogData::Log("Creating banner view.");
    // The old view must go first, or the assignment below would drop it without a Destroy.
    DestroyAd();
    _bannerView = Use<AdService>().CreateBanner(_adUnitId, kBannerSize, BannerPlace::Top);
    // Subscribing here, before LoadAd makes its request, means that the result of the first load
    // is logged too.
    ListenToAdEvents();
    LogData::Log("Banner view created.");
}

void BannerViewController::LoadAd() {
    if (!_bannerView) CreateBannerView();
    LogData::Log("Loading banner ad.");
    _bannerView->Load(AdRequest{});
}

void BannerViewController::ShowAd() {
    if (!_bannerView) return;
    LogData::Log("Showing banner view.");
    _bannerView->Show();
}

void BannerViewController::HideAd() {
    if (!_bannerView) return;
    LogData::Log("Hiding banner view.");
    _bannerView->Hide();
}

void BannerViewController::DestroyAd() {
    if (!_bannerView) return;
    LogData::Log("Destroying banner view.");
    // The member is already empty when Destroy runs, so a handler called from it would find no
    // banner.
    std::exchange(_bannerView, nullptr)->Destroy();
}

void BannerViewController::ListenToAdEvents() {
    BannerView& view = *_bannerView;
    view.onLoaded.Add(*this,
                      [&view] { LogData::Log("Banner view loaded an ad with response : " + view.ResponseInfo()); });
    view.onLoadFailed.Add(*this, [](const std::string& error) {
        LogData::LogError("Banner view failed to load an ad with error : " + error);
    });
    LogAdPayments(view, *this, kName);
    LogAdEvents(view, *this, kName);
}

} // namespace TavroZumbit
