/*
 * Follows full-screen ads and the banner through whole runs of the game and checks that coins,
 * sound, time and scene changes come out right however an ad ends. The HouseAds tests use the ads
 * a run has by default, which appear as cards with buttons to tap. The AdFlow tests put FakeAds
 * and FakeDevice in place before the start, then raise ad events by hand or switch the network.
 * Most scenarios finish with the shared helpers, which prove that the dashboard still responds and
 * that a won level still leads home.
 */
#include "platform/scene/Scenes.h"
#include "services/Fakes.h"
#include "services/ServicesRun.h"
#include "services/ads/AdmixAds.h"
#include "services/ads/RewardManager.h"

namespace testing {
namespace {

constexpr AdFormat kAppOpen = AdFormat::AppOpen;
constexpr AdFormat kInterstitial = AdFormat::Interstitial;
constexpr AdFormat kRewarded = AdFormat::Rewarded;
using playtest::CanTap;

// One enabled position for each place these tests reach. Tests that start without it run on the
// default rules.
const Admix_Ad kEveryAd{.InterstitialAd_Unit = {Always("LevelSuccess")},
                        .RewardAd_Unit = {{{"StoreCoinReward", true}}},
                        .AppOpenAd_Unit = {Always("GameStart"), Always("AppFocus")}};

// Read at each call from the live store data, so it needs a started run and follows whatever
// amount the store offers.
int Offer() {
    return SkyraManager::Instance->Skyra_StoreData.WatchAdCoinAmount;
}

// Stops with Continue ready but not tapped, because what happens after that tap is what the
// callers examine.
void WinALevel(ServicesRun& run) {
    run.Tap("HomeTab");
    run->Wait(1);
    run.Tap("Battle");
    run.ReachPlay().ShowWinDialog();
    run.WaitToTap("Continue");
    run->Wait(2);
}

/// The dashboard has its sound, its time, its taps and its back key.
void ExpectLifeGoesOn(ServicesRun& run) {
    EXPECT_TRUE(MusicPlays());
    run.Tap("Settings");
    run.WaitToTap("SettingsClose");
    run->Wait(1);
    // Closes the settings by the back key although their button is ready, which shows that no ad
    // still swallows the key.
    run->Back();
    run->Wait(1);
    EXPECT_FALSE(CanTap("SettingsClose"));
}

void ExpectContinueLeadsHome(ServicesRun& run) {
    WinALevel(run);
    run.Tap("Continue");
    run.WaitToTap("Battle");
}

TEST(HouseAds, TheStoresOfferPaysOnceAfterTheCountdown) {
    ServicesRun run;
    run.Start();
    run.OpenStore();
    run.Tap("Watch");
    // Taken once the ad is up: game time must stand still until it is collected, while the
    // countdown runs on regardless.
    const double gameTime = GameClock().now;
    run->Wait(4.5f);
    EXPECT_FALSE(CanTap("Collect"));
    EXPECT_FALSE(MusicPlays());

    // Collect was not ready after 4.5 seconds, so this tap has to wait for the rest of the
    // countdown.
    run.Tap("Collect");
    EXPECT_EQ(GameClock().now, gameTime);
    run->Wait(6);
    // An exact comparison after a generous wait, so a second payment would show.
    EXPECT_EQ(Coins(), Offer());
    ExpectLifeGoesOn(run);
    ExpectContinueLeadsHome(run);
}

TEST(HouseAds, ClosedEarlyItPaysNothingAndCanBeWatchedAgain) {
    ServicesRun run;
    run.Start();
    run.OpenStore();
    run.Tap("Watch");
    run->Wait(4);
    run.Tap("AdClose");
    run->Wait(1);
    run.Tap("Watch");
    run.WaitToTap("AdClose");
    // The second viewing is left by the back key, which must count as closing early just as the
    // button did.
    run->Back();
    run->Wait(6);
    EXPECT_EQ(Coins(), 0);
    ExpectLifeGoesOn(run);
    ExpectContinueLeadsHome(run);
}

TEST(HouseAds, ACardOutlastsMinimisingAndAReconnectThatDestroysItsAd) {
    ServicesRun run;
    run.Start(kEveryAd);
    run.OpenStore();
    run.Tap("Watch");
    // The device first loses its network and then regains it, with the window minimised each time.
    // The return of the network makes the ads load anew while the card is still on screen, yet
    // Collect must pay.
    for (const Reachability network : {Reachability::None, Reachability::MobileData}) {
        TheDevice().reportedNetwork = network;
        run.MinimiseAndRestore();
        run->Wait(1);
    }
    EXPECT_FALSE(MusicPlays());
    run.Tap("Collect");
    run->Wait(6);
    EXPECT_EQ(Coins(), Offer());
    ExpectLifeGoesOn(run);
}

TEST(HouseAds, AnInterstitialComesBetweenContinueAndTheDashboardUnlessAdsAreOff) {
    for (const bool adsAreOn : {true, false}) {
        ServicesRun run;
        run.Start(kEveryAd);
        RewardManager::instance->UpdateAdShowVariable(adsAreOn);
        run.ReachDashboard();
        WinALevel(run);
        run.Tap("Continue");
        run->Wait(5);
        // After five seconds the dashboard is active only where ads are off. With ads on, the
        // interstitial holds the scene change back until it is dismissed.
        EXPECT_EQ(Use<Scenes>().Active().name == "Dashboard", !adsAreOn);
        if (adsAreOn) run.Tap("Play on");
        run.WaitToTap("Battle");
    }
}

TEST(HouseAds, OneAppOpenAdAtTheStartAndOneForAReturnHoweverOftenTheWindowIsMinimised) {
    ServicesRun run;
    run.levelsWon = 1;
    run.Start(kEveryAd);
    const auto closeTheOnlyAd = [&] {
        // Each of the 180 frames is another return to the window and could ask for an ad. A queue
        // of them would show after the first is closed, as a further AdClose.
        for (int frame = 0; frame < 180; ++frame) {
            run.MinimiseAndRestore();
            run->Step();
        }
        EXPECT_FALSE(MusicPlays());
        run.Tap("AdClose");
        run.ReachDashboard();
        run->Wait(1);
        EXPECT_FALSE(CanTap("AdClose"));
        ExpectLifeGoesOn(run);
    };
    // The first call closes the start-up ad. In the second, the minimising itself brings up the ad
    // for the return.
    closeTheOnlyAd();
    closeTheOnlyAd();
}

TEST(HouseAds, ABannerShowsOnceLoadedAndGoesWithTheWindow) {
    ServicesRun run;
    run.Start();
    run.ReachDashboard();
    BannerViewController& banner = *AdmixAds::instance->bannerViewController;
    // Lets some frames pass first, since a change to the banner is looked for on the drawn screen.
    const auto shows = [&] {
        run->Wait(0.1f);
        return playtest::PlaceOf("AdBanner").has_value();
    };
    banner.LoadAd();
    EXPECT_TRUE(shows());
    banner.HideAd();
    EXPECT_FALSE(shows());
    banner.ShowAd();
    EXPECT_TRUE(shows());
    run.MinimiseAndRestore();
    EXPECT_FALSE(shows());
}

class AdFlow : public Test {
protected:
    // Has to stay the first member: the two references below are initialised through it and refer
    // to objects given to this run.
    ServicesRun run;
    FakeAds& ads = run.Give<AdService, FakeAds>();
    FakeDevice& device = run.Give<Device, FakeDevice>();
};

TEST_F(AdFlow, EachReturnOfTheNetworkLoadsWhatIsNotReady) {
    // Returns the loads requested since the previous call and empties the list, so each
    // expectation covers one switch alone.
    const auto switchTo = [&](Reachability network) {
        device.reportedNetwork = network;
        run->Wait(0.5f);
        return std::exchange(ads.loads, {});
    };
    device.reportedNetwork = Reachability::None;
    run.Start(kEveryAd);
    // Still offline, so this also proves that the start itself requested nothing.
    EXPECT_THAT(switchTo(Reachability::None), IsEmpty());
    EXPECT_THAT(switchTo(Reachability::MobileData), ElementsAre(kRewarded, kAppOpen, kInterstitial));

    const auto stale = ads.latest[kInterstitial];
    stale->hasExpired = true;
    // Going from mobile data to a local network is no return from being offline, so even the
    // expired interstitial stays until the network has gone and come back.
    EXPECT_THAT(switchTo(Reachability::LocalNetwork), IsEmpty());
    EXPECT_THAT(switchTo(Reachability::None), IsEmpty());
    // The rewarded and app-open ads can still be shown and are kept. Only the expired one is
    // replaced, and its old object destroyed.
    EXPECT_THAT(switchTo(Reachability::LocalNetwork), ElementsAre(kInterstitial));
    EXPECT_TRUE(stale->isDestroyed);
}

TEST_F(AdFlow, TheServiceStartsOnceAndLoadsNothingIfThatFails) {
    for (const bool starts : {true, false}) {
        ads.initializations = 0;
        ads.loads.clear();
        // Without states the fake reports a failed initialisation.
        if (!starts) ads.states.reset();
        run.Start();
        run.ReachDashboard();
        EXPECT_EQ(ads.loads.empty(), !starts);
        // Asking again does nothing after a success but tries once more after a failure, hence a
        // count of 1 or 2.
        AdmixAds::instance->InitializeAdFun();
        EXPECT_EQ(ads.initializations, starts ? 1 : 2);
    }
}

TEST_F(AdFlow, WithoutFillEveryScreenGoesOnAndTheStoreSaysWhy) {
    ads.fill = FakeAds::Fill::Error;
    run.levelsWon = 1;
    run.Start(kEveryAd);
    run.OpenStore();
    // From here a load ends with neither an ad nor an error, so both kinds of empty answer are
    // covered in one run.
    ads.fill = FakeAds::Fill::Nothing;
    for (const auto& [network, title] :
         {std::pair{Reachability::None, "No Internet Available!"}, {Reachability::LocalNetwork, "No Ads !"}}) {
        device.reportedNetwork = network;
        run.Tap("Watch");
        run.WaitToTap("NoAdsClose");
        EXPECT_THAT(playtest::VisibleTexts(), Contains(title));
        run->Back();
        run->Wait(1);
    }
    EXPECT_EQ(Coins(), 0);
    ExpectLifeGoesOn(run);
    ExpectContinueLeadsHome(run);
}

TEST_F(AdFlow, WhereTheRulesHaveNoRewardedAdTheCoinsAreFree) {
    run.Start({.RewardAd_Unit = {{{"StoreCoinReward", false}}}});
    run.OpenStore();
    run.Tap("Watch");
    run->Wait(5);
    EXPECT_EQ(Coins(), Offer());
    // A rewarded ad was loaded all the same, or this pointer would be null. It just was not used.
    EXPECT_FALSE(ads.latest[kRewarded]->wasShown);
}

TEST_F(AdFlow, AdsThatFailToOpenHoldNothingUp) {
    const auto failToOpen = [&](AdFormat format) {
        // Indexing the map creates a null entry for a format not loaded yet, so the pointer is
        // tested before it is followed.
        run->WaitUntil([&] { return ads.latest[format] && ads.latest[format]->wasShown; }, 10, "the ad");
        // Kept in a variable of its own because the failure triggers a new load, which replaces
        // the entry in the map.
        const auto ad = ads.latest[format];
        ad->onFailedToOpen("broken");
        run->Step();
        EXPECT_NE(ads.latest[format], ad) << "the next one loads";
        EXPECT_FALSE(RewardManager::instance->IsAdShowing());
    };
    run.levelsWon = 1;
    run.Start(kEveryAd);
    failToOpen(kAppOpen);
    run.OpenStore();
    run.Tap("Watch");
    failToOpen(kRewarded);
    ExpectLifeGoesOn(run);
    EXPECT_EQ(Coins(), 0);

    WinALevel(run);
    run.Tap("Continue");
    failToOpen(kInterstitial);
    run.WaitToTap("Battle");
}

TEST_F(AdFlow, LateAndRepeatedEventsCountOnce) {
    run.levelsWon = 1;
    run.Start(kEveryAd);
    run->Wait(2);
    const auto appOpen = ads.latest[kAppOpen];
    appOpen->onClosed();
    run.OpenStore();
    run.Tap("Watch");
    const auto rewarded = ads.latest[kRewarded];
    // Closed without a reward so far. The reward arrives further down, long after the screen that
    // asked for it has gone.
    rewarded->onClosed();
    WinALevel(run);

    // Neither the start-up screen nor the dashboard is there any more.
    const int coins = Coins();
    appOpen->onClosed();
    RewardManager::instance->AppOpenComp();
    // The late reward still counts, but the repeated one does not: the sum grows by one offer.
    rewarded->reward();
    rewarded->reward();
    run->Wait(2);
    EXPECT_EQ(Coins(), coins + Offer());

    run.Tap("Continue");
    const auto interstitial = ads.latest[kInterstitial];
    interstitial->onClosed();
    run.WaitToTap("Battle");
    const Scene dashboard = Use<Scenes>().Active();
    // This ad was already closed and has led to the dashboard. A failure reported afterwards must
    // not start another scene change.
    interstitial->onFailedToOpen("broken");
    run->Wait(3);
    EXPECT_EQ(Use<Scenes>().Active(), dashboard);
}

} // namespace
} // namespace testing
