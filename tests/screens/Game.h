#pragma once

#include <gmock/gmock.h>

#include "battle/level/GamePlayManager.h"
#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "playtest/Menus.h"
#include "playtest/SavedGame.h"
#include "playtest/Screen.h"

namespace testing {

using namespace playtest;
using namespace TavroZumbit;

inline constexpr const MyPlayerData& saved = StaticData::playerData;
inline const Vec2 kAnywhere{540, 960};

/// The whole game at its dashboard. Its levels end on request, so that a test of the screens holds whatever is in them.
class Game : public Driver {
public:
    explicit Game(SavedGame game = {}, const Options& options = {}) : Driver(options, Resuming(std::move(game))) {
        AwaitDashboard(*this);
    }

    /// Both go on to the result screen, with its buttons grown.
    void WinLevel() { EndLevel(&GamePlayManager::ShowWinDialog, "Continue"); }
    void LoseLevel() { EndLevel(&GamePlayManager::ShowLossDialog, "Retry"); }

    /// Leaves the result screen by that button.
    void ReturnBy(std::string_view button) {
        Tap(button);
        AwaitDashboard(*this);
    }

private:
    void EndLevel(void (GamePlayManager::*end)(), const std::string& button) {
        StartLevel(*this);
        std::invoke(end, *GamePlayManager::instance);
        WaitUntil([&] { return CanTap(button); }, 5, button);
        Wait(1);
    }
};

inline UpgradeData ProgressOf(int controller) {
    return DDOLData::instance->ProgressOf(controller);
}

inline const GunsBehavious& WeaponOf(int controller, int level = 0) {
    return *DDOLData::instance->AllLevelUpData[controller]->eachGunBehaviour[level];
}

inline int StepPrice(int controller, int step) {
    return WeaponOf(controller).UpgradeData[step]->totalCoinAmt;
}

inline int LastStepOf(int controller) {
    return int(WeaponOf(controller).UpgradeData.size()) - 1;
}

} // namespace testing
