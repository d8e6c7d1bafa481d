#pragma once

#include <vector>

#include "foundation/model/UpgradeData.h"
#include "playtest/Driver.h"

namespace playtest {

constexpr int kTutorialOver = 8;

/// Where a player left off, for a run that does not begin at the beginning.
struct SavedGame {
    int nextLevel = 1;
    int introId = kTutorialOver;
    int coins = 0;
    /// From Tavro on. Those left out are as in a new game, and an index past the end stands for the last.
    std::vector<TavroZumbit::UpgradeData> controllers;
};

constexpr int kLast = 999;
constexpr TavroZumbit::UpgradeData kFullyUpgraded{.CurrentLevelIndex = kLast, .CurrentProgressIndex = kLast};

/// Sets up the whole game, with `game` as what is saved.
SetUp Resuming(SavedGame game);

/// Changes the saved game so that level `number` is next and the tutorial is over. The upgrades stay as they are.
void SkipToLevel(int number);

/// The number of the level whose win frees the first friend.
int FirstRescueLevel();

} // namespace playtest
