#pragma once

#include "foundation/state/Saved.h"

namespace TavroZumbit {

/// The player's saved progress and currencies. DDOLData reads the indexes among them safely.
struct MyPlayerData {
    Saved<int> CurrentModelLevelIndex{"CurrentModelLevelIndex"};       ///< The current rescue target.
    Saved<int> CurrentModelProgressIndex{"CurrentModelProgressIndex"}; ///< Levels won in that target.
    Saved<int> LevelNumber{"LevelNumber"};                             ///< Levels won in all.
    Saved<int> TotalCoins{"TotalCoins"};
    Saved<int> TotalGems{"TotalGems"};
    Saved<int> TotalCards{"TotalCards"};
    Saved<int> IntroId{"IntroId"}; ///< How far the tutorial has come.
    Saved<bool> IsGameCompleted{"IsGameCompleted"};
    /// In ControllerName order. Each read gives a list of its own: change that, and assign it back.
    Saved<std::vector<UpgradeData>> AllProgressData{"AllProgressData"};
};

} // namespace TavroZumbit
