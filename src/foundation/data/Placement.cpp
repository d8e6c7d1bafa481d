/*
 * Moves and times the entries of a level, and lines up the boosters of a group. ApplyTo adds its
 * offset to the positions already there, so applying it twice would move an entry twice. Boosters
 * must be lined up before their group is moved, since lining up sets their positions afresh.
 */
#include "foundation/data/Placement.h"

#include <algorithm>

namespace TavroZumbit {
namespace {

void Shift(TransformData& pose, Vec2 by) {
    pose.position += Vec3(by.x, 0, by.y);
}

void Schedule(std::optional<float> time, ObstacleSpawnType& spawnType, float& spawnTime) {
    // Without a time the entry keeps its own spawn settings. A time of 0 still counts as given.
    if (!time) return;
    spawnType = ObstacleSpawnType::SpawnByTime;
    spawnTime = *time;
}

} // namespace

void Placement::ApplyTo(PlayerControlData& enemy) const {
    Shift(enemy.TransformData, at);
    Schedule(time, enemy.controllerClass.obstacleType, enemy.controllerClass.spawnTime);
}

void Placement::ApplyTo(ObstacleControlData& obstacle) const {
    Shift(obstacle.TransformData, at);
    Schedule(time, obstacle.obstcleData.obstacleSpawnType, obstacle.obstcleData.obstacleSpawnTime);
    if (!obstacle.boosterData.prefab) return;
    obstacle.obstcleData.obstacleType = ObstacleType::ObstacleWithBooster;
    ApplyTo(obstacle.boosterData);
}

void Placement::ApplyTo(LevelBoosterData& group) const {
    Shift(group.transformData, at);
    // Boosters hold positions in the level, not relative to the group, so they must move along
    // with it.
    for (EachBoosterData& booster : group.boosterParentData.listBooster) Shift(booster.transformData, at);
    Schedule(time, group.boosterParentData.spawnType, group.boosterParentData.spawnTime);
}

void LineUpBoosters(LevelBoosterData& group) {
    auto& boosters = group.boosterParentData.listBooster;
    if (boosters.empty()) return;
    const float middle = float(boosters.size() - 1) / 2;
    for (size_t i = 0; i < boosters.size(); ++i) {
        boosters[i].transformData.position =
            group.transformData.position + kRight * (kBoosterSpacing * (float(i) - middle));
    }
    // Three boosters stand at -9, 0 and 9 from the group and end up listed as 0, -9, 9. With two,
    // `middle` is 0.5 and truncates to 0, so the swap changes nothing.
    std::swap(boosters.front(), boosters[size_t(middle)]);
}

} // namespace TavroZumbit
