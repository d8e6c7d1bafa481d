#include "content/GameOptions.h"
#include "content/kit/Kit.h"
#include "content/services/ServiceContent.h"
#include "foundation/data/Settings.h"
#include "services/ads/AdmixAds.h"
#include "services/ads/AppFocusManager.h"
#include "services/ads/RewardManager.h"
#include "services/cloud/SkyraManager.h"
#include "services/connectivity/InternetConnectivity.h"
#include "services/debug/PreformanceDisplay.h"

namespace TavroZumbit {
namespace {

constexpr int kCoinsForWatching = 100;
/// No ad that the player has not asked for shows until more levels than this are won, well after the tutorial.
constexpr int kAdFreeLevels = 5;

/// Over time the unit passes `rise` rolls in every `rise + fall`, and an ad takes two: one to load and one to show.
Ad_Units_Other RareUnit(std::string_view position, float rise, float fall) {
    Ad_Units_Other unit{{std::string(position), true}};
    unit.Unit_Probability_Percentage = rise;
    unit.Unit_Start_Level_Index = kAdFreeLevels;
    unit.Unit_Probability_Increase_Percentage = rise;
    unit.Unit_Probability_Decrease_Percentage = fall;
    return unit;
}

/// The built-in update rules are empty, and so never block a start.
void AddCloud(SceneObject& stage) {
    auto& cloud = stage.AddChild("SkyraManager").Add<SkyraManager>();
    Admix_Ad& rules = cloud.Skyra_admixAd;
    rules.RewardAd_Unit = {{{std::string(EnumName(RewardType::StoreCoinReward)), true}}};
    rules.InterstitialAd_Unit = {RareUnit(EnumName(InterstitialType::LevelSuccess), 15, 30)};
    rules.AppOpenAd_Unit = {RareUnit(EnumName(AppOpen::GameStart), 10, 10),
                            RareUnit(EnumName(AppOpen::AppFocus), 5, 30)};
    cloud.Skyra_StoreData.WatchAdCoinAmount = kCoinsForWatching;
}

template <class Controller>
Controller& AddController(AdmixAds& ads, const std::string& unitId) {
    auto& controller = ads.Object().Add<Controller>();
    controller._adUnitId = unitId;
    return controller;
}

void AddAdControllers(SceneObject& stage, const Settings& settings) {
    auto& ads = stage.AddChild("AdmixAds").Add<AdmixAds>();
    ads.appOpenAdController = AddController<AppOpenAdController>(ads, settings.app_open_ad_unit);
    ads.interstitialAdController = AddController<InterstitialAdController>(ads, settings.interstitial_ad_unit);
    ads.rewardedAdController = AddController<RewardedAdController>(ads, settings.rewarded_ad_unit);
    ads.bannerViewController = AddController<BannerViewController>(ads, settings.banner_ad_unit);
}

void AddNoAdsDialog(RewardManager& ads) {
    const kit::Dialog dialog = kit::MakeDialog(ads, "NoAds", "", 700, [&ads] { ads.Close_NoAD_PopUp(); });
    ads.NoAd_Canvas = dialog.canvas;
    ads.NoAd_AlphaBG = dialog.shade;
    ads.NoAd_BgImage = dialog.panel;
    ads.NoAd_CloseBtn = dialog.close;
    ads.NoAdHeader = dialog.heading;
    kit::Icon(dialog.panel, "icons/no_signal", {0, 85}, 260);
    ads.NoAd_InfoText = kit::Paragraph(dialog.panel, "", {0, -170}, {780, 200});
    ads.NoAd_InfoText->fontSize = 46; // The longest line just fits.
}

} // namespace

void AddServices(SceneObject& stage) {
    const Settings& settings = Use<Settings>();
    stage.AddChild("InternetConnectivity").Add<InternetConnectivity>().CheckUrl = settings.probe_url;
    AddCloud(stage);
    AddAdControllers(stage, settings);
    AddNoAdsDialog(stage.AddChild("RewardManager").Add<RewardManager>());
    stage.AddChild("AppFocusManager").Add<AppFocusManager>();
    if (Use<GameOptions>().debug) stage.AddChild("PreformanceDisplay").Add<PreformanceDisplay>();
}

} // namespace TavroZumbit
