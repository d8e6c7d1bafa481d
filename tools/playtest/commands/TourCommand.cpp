// A picture of every screen and popup, each reached by a player's input from a prepared saved game.

#include <iostream>

#include "battle/level/GamePlayManager.h"
#include "foundation/data/DDOLData.h"
#include "platform/device/DesktopDevice.h"
#include "playtest/Menus.h"
#include "playtest/SavedGame.h"
#include "playtest/Screen.h"
#include "playtest/bot/Bot.h"
#include "playtest/commands/Commands.h"
#include "services/cloud/SkyraManager.h"

namespace playtest {

using namespace TavroZumbit;

namespace {

constexpr float kSettleSeconds = 0.9f;
constexpr float kCountUpSeconds = 2.6f;
constexpr float kPatienceSeconds = 20;
const Vec2 kMiddle{540, 960};
const Vec2 kSideways{160, 0};

/// One run of the tour.
struct Visit {
    /// `seconds` let what has just opened come to rest.
    void Shoot(const std::string& name, float seconds = kSettleSeconds) const {
        driver.Wait(seconds);
        std::cout << "shot: " << driver.Shot(name) << std::endl;
    }

    void TapAndShoot(std::string_view button, const std::string& name, float seconds = kSettleSeconds) const {
        driver.TapWhenReady(button);
        Shoot(name, seconds);
    }

    void ShootStep(int step, const std::string& name) const {
        AwaitTutorialStep(driver, step);
        Shoot("tutorial-" + name);
    }

    // The text has to match in full, so part of a longer one does not count.
    void AwaitText(const std::string& text) const {
        driver.WaitUntil([&] { return std::ranges::count(VisibleTexts(), text) > 0; }, kPatienceSeconds, text);
    }

    // The pictures that follow depend on the outcome, so the wrong one ends the tour. The bot buys
    // nothing, to leave the prepared game's coins and upgrades alone.
    void Play(bool steers, bool shouldWin) const {
        const bool won = Bot(driver, {.buysUpgrades = false}).PlayLevel(steers).won;
        if (won != shouldWin) throw StepFailed(won ? "a level meant to be lost was won" : "a level was lost");
    }

    // Belongs to the session. The next Start closes this run, so a visit must be done before
    // another begins.
    Driver& driver;
};

Visit AtDashboard(Session& session, SavedGame game) {
    const Visit visit{session.Start(Resuming(std::move(game)))};
    AwaitDashboard(visit.driver);
    return visit;
}

void TourStartUp(Session& session) {
    // Two runs, as each update popup needs a start of its own.
    for (const bool isForced : {true, false}) {
        const Visit visit{session.Start()};
        visit.driver.WaitUntil([] { return bool(SkyraManager::Instance); }, kPatienceSeconds, "the start scene");
        SkyraManager::Instance->Skyra_AppUpdate = {.force_update = isForced, .update_version = "999"};
        visit.Shoot(isForced ? "update-forced" : "update-optional");
        // Only the optional notice is closed. The short wait catches the screen behind it early.
        if (!isForced) visit.TapAndShoot("UpdateClose", "start-up", 0.05f);
    }
}

// Follows the tutorial of a new game. The step numbers are the game's own and do not come in
// order: here 8, 9, 1, 7, 2, 5, 6, while 3 and 4 are taken in TourLessons. The input after a
// picture brings on the next step, so neither can be moved alone.
void TourFirstRun(Session& session) {
    const Visit visit{session.Start()};
    Driver& driver = visit.driver;
    visit.ShootStep(8, "story");
    driver.TapAt(kMiddle);
    visit.ShootStep(9, "first-battle");
    visit.TapAndShoot("Battle", "loading", 0.3f);

    visit.ShootStep(1, "drag-right");
    driver.Drag(kMiddle, kMiddle + kSideways, 0.3f);
    visit.ShootStep(7, "drag-left");
    driver.Drag(kMiddle, kMiddle - kSideways, 0.3f);
    visit.Play(true, true);

    driver.Tap("Continue");
    AwaitDashboard(driver);
    visit.Shoot("tutorial-fill");
    visit.ShootStep(2, "progress");
    driver.TapAt(kMiddle);
    visit.ShootStep(5, "upgrade");
    driver.Tap("UpgradePopup/Upgrade");
    visit.ShootStep(6, "next-battle");
}

// Steps 3 and 4 belong to later levels, so each gets a run and a saved game of its own.
void TourLessons(Session& session) {
    const Visit pickUps = AtDashboard(session, {.nextLevel = 2, .introId = 5, .controllers = {{0, 1}}});
    StartLevel(pickUps.driver);
    pickUps.ShootStep(3, "pick-ups");

    const Visit gates = AtDashboard(session, {.nextLevel = 3, .introId = 7});
    StartLevel(gates.driver);
    gates.ShootStep(4, "gates");
}

void TourPages(Session& session) {
    const Visit visit = AtDashboard(session, {.nextLevel = 3, .coins = 1250});
    visit.Shoot("home");
    visit.TapAndShoot("Settings", "settings");
    visit.driver.Tap("Sound");
    visit.TapAndShoot("Music", "settings-off");
    visit.driver.Back();
    visit.TapAndShoot("Stars", "rate-us");
    visit.driver.Back();
    visit.TapAndShoot("UpgradeTab", "upgrade-page");
    visit.TapAndShoot("StoreTab", "store");
    visit.TapAndShoot("Watch", "ad-countdown");
    // The reward is awaited by its text, so the tour need not know how long the countdown takes.
    visit.AwaitText("Collect");
    visit.Shoot("ad-reward");
    visit.TapAndShoot("Collect", "coin-fly", 0.6f);
}

void TourNoAds(Session& session) {
    // AtDashboard would wait for the dashboard with the network as it was. Here it goes down
    // first.
    const Visit visit{session.Start(Resuming({}))};
    // Held as a reference, so that the network can be changed in the middle of a tap. The cast
    // throws if the device is of another kind.
    Reachability& network = dynamic_cast<UnattendedDevice&>(Use<Device>()).reportedNetwork;
    network = Reachability::None;
    AwaitDashboard(visit.driver);
    visit.driver.Tap("StoreTab");
    visit.TapAndShoot("Watch", "no-internet");
    visit.driver.Back();

    // The network returns too late for an ad to load.
    visit.driver.Press(PlaceOf("Watch").value());
    // The tap is done by hand, as press, one frame and release, so that the network comes back
    // while the finger is down.
    visit.driver.Step();
    network = Reachability::LocalNetwork;
    visit.driver.Release();
    visit.AwaitText("No Ads !");
    visit.Shoot("no-ads");
}

void TourUpgrades(Session& session) {
    // One controller for each state of the popup: a step that coins can buy, a level-up short of
    // cards with 1, one with enough at 60, and nothing left to buy.
    const Visit visit = AtDashboard(session, {.coins = 25'000,
                                              .controllers = {{.CurrentProgressIndex = 1, .TotalCard = 3},
                                                              {.CurrentProgressIndex = kLast, .TotalCard = 1},
                                                              {.CurrentProgressIndex = kLast, .TotalCard = 60},
                                                              kFullyUpgraded}});
    const auto open = [&](int controller, const std::string& name) {
        // Closes the popup of the picture before, so that the next can be opened from the page.
        visit.driver.Back();
        OpenUpgradePopup(visit.driver, controller);
        visit.Shoot(name);
    };
    visit.TapAndShoot("UpgradeTab", "upgrade-page-unlocked");
    open(0, "upgrade-step");
    visit.TapAndShoot("UpgradePopup/Upgrade", "upgrade-step-bought", kCountUpSeconds);
    open(1, "upgrade-too-few-cards");
    visit.TapAndShoot("Level Up", "toast", 0.6f);
    open(2, "upgrade-level-up");
    visit.TapAndShoot("Level Up", "upgrade-level-up-bought", kCountUpSeconds);
    open(3, "upgrade-complete");
}

void TourRescue(Session& session) {
    const UpgradeData strong{.CurrentLevelIndex = 1, .CurrentProgressIndex = kLast};
    const Visit visit{session.Start(Resuming({.controllers = {kFullyUpgraded, kFullyUpgraded, strong}}))};
    Driver& driver = visit.driver;
    SkipToLevel(FirstRescueLevel());
    AwaitDashboard(driver);
    driver.Tap("Battle");
    visit.TapAndShoot("CarCard1", "car-choice");
    driver.Tap("CarChoice/Battle");
    // This part is steered without a Bot, so that a picture can be taken in mid-battle.
    Steersman steersman(driver, session.options.game.seed);
    // The condition itself does the steering, so waiting plays the battle on until currentTimer
    // passes 6. Steer is only for a level in play, hence the check.
    const auto steer = [&steersman] {
        if (GamePlayManager::instance->IsPlaying()) steersman.Steer();
        return GamePlayManager::instance->currentTimer > 6;
    };
    driver.WaitUntil(steer, kPatienceSeconds, "the battle");
    visit.Shoot("battle", 0);
    // Lifts this finger before Play sets a Bot on the same driver.
    steersman.LetGo();
    visit.Play(true, true);
    visit.Shoot("win", kCountUpSeconds);

    driver.Tap("Continue");
    AwaitDashboard(driver);
    visit.Shoot("fill");
    driver.WaitUntil([] { return PlaceOf("RescueContinue").has_value(); }, kPatienceSeconds, "the rescue");
    visit.Shoot("rescue-confetti", 1.7f);
    visit.AwaitText("Tap to continue");
    visit.Shoot("rescue");
    visit.TapAndShoot("RescueContinue", "rescue-next", 1.3f);
    AwaitDashboard(driver);
    visit.Shoot("home-next-friend");
}

void TourLoss(Session& session) {
    const Visit visit = AtDashboard(session, {});
    SkipToLevel(DDOLData::instance->maxLevelIndex());
    // The last level without steering is meant to be lost, and Play throws if it is won.
    visit.Play(false, false);
    visit.Shoot("loss", kCountUpSeconds);
}

void TourDebugPanel(Session& session) {
    // Has to be set before the run starts, and stays set in the session afterwards.
    session.options.game.debug = true;
    const Visit visit = AtDashboard(session, {});
    visit.driver.Tap("StoreTab");
    AwaitDashboard(visit.driver);
    visit.driver.Drag(kMiddle, kMiddle + Vec2(0, 600), 0.3f);
    visit.Shoot("debug-panel");
    visit.TapAndShoot("DebugController", "debug-panel-list");
}

} // namespace

Action TourCommand(CLI::App& command, Session& session) {
    command.description("Save a named picture of every screen and popup. It plays on saved games of its own");

    return [&session] {
        // With no home folder, a player's own saved game is neither read nor changed.
        session.options.game.home.clear();
        // TourDebugPanel goes last, because the debug option it sets would carry over to the runs
        // after it.
        for (const auto tour : {TourStartUp, TourFirstRun, TourLessons, TourPages, TourNoAds, TourUpgrades, TourRescue,
                                TourLoss, TourDebugPanel}) {
            tour(session);
        }
    };
}

} // namespace playtest
