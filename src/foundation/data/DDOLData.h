#pragma once

#include "foundation/model/LevelData.h"
#include "foundation/model/UpgradeData.h"
#include "foundation/objects/Singleton.h"

namespace TavroZumbit {

/// Holds the data assets for the whole run, and finds the player's place in them.
class DDOLData final : public SingletonDontDestoy<DDOLData> {
public:
    std::vector<Asset<LevelUpScriptable>> AllLevelUpData; ///< In ControllerName order.
    Asset<TavroZumbit::LevelProgressData> LevelProgressData;
    std::vector<Asset<LevelData>> AllLevelData;         ///< Every level of every target, from the first frame on.
    std::vector<std::pair<int, bool>> AvailebleUpgrade; ///< What the last scan found: controller, and is a level-up.

    /// The number of levels: a count, not an index.
    int maxLevelIndex() const;

    /// A controller for which the player can afford something now, or -1.
    int CheckUpgradeAvailable();

    // A saved index may lie outside the data, so the saved state is read through these, which clamp it.

    const LevelProgessClass& Target(int index) const {
        return ClampedAt(LevelProgressData->levelProgessClasses, index);
    }
    int CurrentTargetIndex() const;
    const LevelProgessClass& CurrentTarget() const;
    /// Levels won in the current target, from 0 to its level count.
    int CurrentTargetProgress() const;
    /// Whether every level of the current target is won, and another target follows it.
    bool IsRescueDue() const {
        return CurrentTargetProgress() == std::ssize(CurrentTarget().AllLevelData) &&
               CurrentTargetIndex() + 1 < std::ssize(LevelProgressData->levelProgessClasses);
    }
    /// The level to play next; the last one once all are won.
    const Asset<LevelData>& CurrentLevel() const;
    /// A controller's saved record, whose level and step are sure to exist in its level-up asset.
    UpgradeData ProgressOf(int controller) const;

private:
    void OnFirstFrame() override;
    UpgradeData NewProgress(size_t controller) const;

    int SelectedLevelIndex = 0;
};

} // namespace TavroZumbit
