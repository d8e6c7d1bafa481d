#pragma once

#include "foundation/model/UpgradeData.h"
#include "foundation/model/WeaponRecords.h"

namespace TavroZumbit {

/// Where a controller stands on its ladder of weapon levels and their steps, and so what it can buy next.
struct UpgradeLadder {
    enum class Offer { Upgrade, LevelUp, Nothing };

    UpgradeLadder(const LevelUpScriptable& controller, const UpgradeData& progress)
        : level(ClampIndex(controller.eachGunBehaviour, progress.CurrentLevelIndex)),
          nextLevel(ClampIndex(controller.eachGunBehaviour, level + 1)),
          step(ClampIndex(controller.eachGunBehaviour[level]->UpgradeData, progress.CurrentProgressIndex)),
          nextStep(ClampIndex(controller.eachGunBehaviour[level]->UpgradeData, step + 1)) {}

    Offer Next() const {
        return nextStep > step ? Offer::Upgrade : nextLevel > level ? Offer::LevelUp : Offer::Nothing;
    }

    int level;
    int nextLevel; ///< The last level is its own next.
    int step;
    int nextStep; ///< And so is a level's last step.
};

/// Tells the lead character from the cars.
inline bool IsTavro(const LevelUpScriptable& controller) {
    return controller.LevelupName.find("Tavro") != std::string::npos;
}

} // namespace TavroZumbit
