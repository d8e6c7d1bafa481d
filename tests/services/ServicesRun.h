#pragma once

#include <gmock/gmock.h>

#include "battle/level/GamePlayManager.h"
#include "foundation/StaticData.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/Settings.h"
#include "platform/device/DesktopDevice.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"
#include "screens/startup/SplashScreenManager.h"
#include "services/cloud/SkyraManager.h"
#include "support/TemporaryFolder.h"

namespace testing {

using namespace TavroZumbit;

/// The whole game, for a player who is past the tutorial. Each Start is a new run on the same saved game.
class ServicesRun {
public:
    void Start() {
        driver.reset();
        const playtest::Options options{
            .game = {.home = home.Path(), .settings = home.Write("settings.json", settings), .debug = debug}};
        driver.emplace(options, [this](const GameOptions& game) {
            for (const auto& provide : fakes) provide();
            SetUpGame(game);
            StaticData::playerData.IntroId = kTutorialOver;
            StaticData::playerData.LevelNumber = levelsWon;
            StaticData::IsRatingDone = true;
        });
        driver->Step();
    }

    /// Has every later run use the `Fake` that this returns as its `Service`.
    template <class Service, class Fake = Service>
    Fake& Give() {
        const auto fake = std::make_shared<Fake>();
        fakes.push_back([fake] { Engine::Current().Provide<Service>(fake); });
        return *fake;
    }

    /// Starts with the given ad rules in place of the built-in ones.
    void Start(const Admix_Ad& rules) {
        Start();
        SkyraManager::Instance->Skyra_admixAd = rules;
    }

    void WaitToTap(const std::string& name) {
        driver->WaitUntil([&] { return playtest::CanTap(name); }, 15, name);
    }
    void Tap(const std::string& name) {
        WaitToTap(name);
        driver->Tap(name);
    }
    void ReachDashboard() {
        driver->WaitUntil([] { return !SplashScreenManager::Instance; }, 15, "the start-up screen to go");
        WaitToTap("Battle");
    }
    void OpenStore() {
        ReachDashboard();
        Tap("StoreTab");
        driver->Wait(1);
    }
    /// Goes through the car choice, if the level has one.
    GamePlayManager& ReachPlay() {
        const auto plays = [] { return GamePlayManager::instance && GamePlayManager::instance->IsPlaying(); };
        const auto asksForCar = [] { return GamePlayManager::instance && playtest::CanTap("Battle"); };
        driver->WaitUntil([&] { return plays() || asksForCar(); }, 15, "the level");
        driver->Wait(1);
        if (asksForCar()) Tap("Battle");
        driver->WaitUntil(plays, 15, "play to start");
        return *GamePlayManager::instance;
    }
    void MinimiseAndRestore() {
        Engine::Current().NotifyPause(true);
        Engine::Current().NotifyPause(false);
    }

    playtest::Driver* operator->() { return &*driver; }

    TemporaryFolder home;
    std::string settings = "{}";
    int levelsWon = 0;
    bool debug = false;

private:
    static constexpr int kTutorialOver = 8;

    std::vector<platform::Action> fakes;
    std::optional<playtest::Driver> driver;
};

inline UnattendedDevice& TheDevice() {
    return dynamic_cast<UnattendedDevice&>(Use<Device>());
}
inline bool MusicPlays() {
    return AudioManager::Instance->BGMAudioSource_Background->IsPlaying();
}
inline int Coins() {
    return StaticData::playerData.TotalCoins;
}
/// Starts that went on to load the dashboard.
inline int Launches() {
    return StaticData::IsPushNotification;
}

/// A unit that passes every roll, from the first level on.
inline Ad_Units_Other Always(std::string position) {
    return {{std::move(position), true}, 100, -1};
}

} // namespace testing
