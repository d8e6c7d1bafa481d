/*
 * Joins the campaign's fixed assets with the player's saved indices. On the first frame it
 * flattens the levels of all targets into one list and adds saved records for controllers that
 * have none. The lookups then clamp each saved index to the data before using it, so a save made
 * with more levels or steps still leads to something that exists.
 */
#include "foundation/data/DDOLData.h"

#include "foundation/StaticData.h"

namespace TavroZumbit {

void DDOLData::OnFirstFrame() {
    // Rebuilt from nothing, so levels already in the list don't appear twice.
    AllLevelData.clear();
    for (const LevelProgessClass& target : LevelProgressData->levelProgessClasses) {
        AllLevelData.insert(AllLevelData.end(), target.AllLevelData.begin(), target.AllLevelData.end());
    }

    std::vector<UpgradeData> progress = StaticData::playerData.AllProgressData;
    // The size is also the index of the next missing controller: with 2 records and 5 controllers,
    // records 2, 3 and 4 are added. Existing records stay as they are, and each addition is
    // written back to the saved state.
    while (progress.size() < AllLevelUpData.size()) {
        progress.push_back(NewProgress(progress.size()));
        StaticData::playerData.AllProgressData = progress;
    }
}

UpgradeData DDOLData::NewProgress(size_t controller) const {
    const LevelUpScriptable& asset = *AllLevelUpData.at(controller);
    return {.isLock = asset.isLock, .isUnavailable = asset.isUnAvailable};
}

// Counts from the targets themselves, so it doesn't depend on AllLevelData having been filled.
int DDOLData::maxLevelIndex() const {
    size_t count = 0;
    for (const LevelProgessClass& target : LevelProgressData->levelProgessClasses) count += target.AllLevelData.size();
    return int(count);
}

int DDOLData::CurrentTargetIndex() const {
    return ClampIndex(LevelProgressData->levelProgessClasses, StaticData::playerData.CurrentModelLevelIndex);
}

const LevelProgessClass& DDOLData::CurrentTarget() const {
    return LevelProgressData->levelProgessClasses[CurrentTargetIndex()];
}

int DDOLData::CurrentTargetProgress() const {
    // The upper bound is the level count, not the last index, because a progress equal to the
    // count means that all are won, as IsRescueDue tests.
    return Clamp<int>(StaticData::playerData.CurrentModelProgressIndex, 0, int(CurrentTarget().AllLevelData.size()));
}

const Asset<LevelData>& DDOLData::CurrentLevel() const {
    return ClampedAt(AllLevelData, StaticData::playerData.LevelNumber);
}

UpgradeData DDOLData::ProgressOf(int controller) const {
    const std::vector<UpgradeData> list = StaticData::playerData.AllProgressData;
    // A controller without a saved record yet gets its starting one. A negative index becomes huge
    // in the cast, misses the list and makes at() throw in NewProgress.
    UpgradeData progress = size_t(controller) < list.size() ? list[controller] : NewProgress(controller);
    const auto& levels = AllLevelUpData.at(controller)->eachGunBehaviour;
    // The level is clamped first, since it decides which list of steps the second index is
    // measured against.
    progress.CurrentLevelIndex = ClampIndex(levels, progress.CurrentLevelIndex);
    progress.CurrentProgressIndex =
        ClampIndex(levels[progress.CurrentLevelIndex]->UpgradeData, progress.CurrentProgressIndex);
    return progress;
}

} // namespace TavroZumbit
