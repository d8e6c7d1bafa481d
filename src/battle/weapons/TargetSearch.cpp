/*
 * Picks things to shoot at from the level's lists of enemies, obstacles and booster groups. Each
 * search hands its list to Nearest with a test of the candidate's position and state. The window
 * is measured from windowOrigin but nearness from `from`, so the two points may differ. The
 * searches only read the level and keep no state between calls.
 */
#include "battle/weapons/TargetSearch.h"

#include "battle/boosters/BoosterManager.h"
#include "battle/health/HealthBarManager.h"
#include "battle/level/GamePlayManager.h"
#include "battle/obstacles/ObstacleController.h"
#include "battle/units/Enemy.h"
#include "battle/weapons/GunManager.h"

namespace TavroZumbit {

SceneObject* TargetSearch::NearestEnemy() const {
    return Nearest(GamePlayManager::instance->allSpawnedEnemies, from,
                   [this](const Enemy& enemy, Vec3 position) { return IsInWindow(position) && !Skips(enemy); });
}

SceneObject* TargetSearch::NearestObstacle() const {
    return Nearest(GamePlayManager::instance->allSpawnedObstacle, from,
                   [this](const ObstacleController& obstacle, Vec3 position) {
                       return IsInWindow(position) && !(skip == Skip::Doomed ? obstacle.AfterDie : obstacle.isDie);
                   });
}

SceneObject* TargetSearch::NearestPickUp() const {
    return Nearest(GamePlayManager::instance->allBoosterManager, from,
                   [this](const BoosterManager& group, Vec3 position) {
                       return IsInWindow(position) && !group.isTrigger && !group.IsStatic();
                   });
}

// Kind outranks distance: an enemy 30 away is chosen over an obstacle 5 away.
SceneObject* TargetSearch::MostUrgent() const {
    if (SceneObject* enemy = NearestEnemy()) return enemy;
    if (SceneObject* obstacle = NearestObstacle()) return obstacle;
    return NearestPickUp();
}

bool TargetSearch::IsInWindow(Vec3 position) const {
    return GunManager::IsWithinRange(position, windowOrigin, forwardRange, backwardRange);
}

// The unit must have its healthBarManager set, since it is read without a check.
bool TargetSearch::Skips(const Controller& unit) const {
    return skip == Skip::Doomed ? unit.healthBarManager->AfterDie : unit.healthBarManager->isDie;
}

} // namespace TavroZumbit
