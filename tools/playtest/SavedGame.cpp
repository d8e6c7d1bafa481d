/*
 * Puts chosen progress into the saved player data, so that a run can begin in the middle of the
 * game; a level number counts through the targets' levels laid end to end.
 */
#include "playtest/SavedGame.h"

#include <fmt/format.h>

#include "foundation/StaticData.h"
#include "foundation/data/GameData.h"

namespace playtest {

using namespace TavroZumbit;

namespace {

constexpr const MyPlayerData& saved = StaticData::playerData;

const std::vector<LevelProgessClass>& Targets() {
    return Use<GameData>().LevelProgressData->levelProgessClasses;
}

} // namespace

SetUp Resuming(SavedGame game) {
    return [game](const GameOptions& options) {
        SetUpGame(options);
        // Goes before the fields below, because it marks the tutorial as over and would overwrite
        // introId.
        SkipToLevel(game.nextLevel);
        saved.IntroId = game.introId;
        saved.TotalCoins = game.coins;
        saved.AllProgressData = game.controllers;
    };
}

void SkipToLevel(int number) {
    const auto& targets = Targets();
    // With targets of 3 and 4 levels, number 5 starts as 4, loses 3 and ends at target 1, index 1.
    int before = number - 1;
    size_t target = 0;
    for (; target < targets.size() && before >= std::ssize(targets[target].AllLevelData); ++target) {
        before -= int(targets[target].AllLevelData.size());
    }
    if (number < 1 || target == targets.size()) throw StepFailed(fmt::format("there is no level {}", number));
    saved.LevelNumber = number - 1;
    saved.CurrentModelLevelIndex = int(target);
    saved.CurrentModelProgressIndex = before;
    saved.IntroId = kTutorialOver;
}

int FirstRescueLevel() {
    return int(Targets().front().AllLevelData.size());
}

} // namespace playtest
