// The choice of a target.

#include "battle/level/GamePlayManager.h"
#include "battle/units/Enemy.h"
#include "battle/weapons/GunManager.h"
#include "battle/weapons/HitLookup.h"
#include "battle/weapons/TargetSearch.h"
#include "battle/weapons/gunScript.h"
#include "foundation/StaticData.h"
#include "platform/physics/Queries.h"

namespace TavroZumbit {

// Only z counts, however far to the side a thing is, and both ends of the window are inside it.
// backwardRange is a signed offset: with ranges 30 and -10, a gun at z 100 accepts z 90 to 130. A
// joystick segment ignores it and accepts 70 to 130.
bool GunManager::IsWithinRange(Vec3 enemyPos, Vec3 myPos, float forwardRange, float backwardRange) {
    const float ahead = enemyPos.z - myPos.z;
    if (ahead > forwardRange) return false;
    return ahead >= (GamePlayManager::instance->IsJoystickSegment() ? -forwardRange : backwardRange);
}

// The target comes first because the direction depends on it. A target that belongs to a unit is
// replaced by the unit's BullateTarget; if that is empty, the gun falls back to a direction along
// the road. With a launched fire type the choice also deals out splash, so a second call would do
// so again.
void GunManager::GetTargetObject() {
    SceneObject* target = getMissileTarget(IsLaunched(_gunData->_fireType));
    const Controller* unit = target ? FindOnSelfOrParent<Controller>(*target) : nullptr;
    targetObject = unit ? unit->BullateTarget.Get() : target;

    if (targetObject && !allGunBarrel.empty()) {
        aimingDirection = getAimDirection();
    } else {
        aimingDirection = isEnemy ? GetPlayerDirectionFromEnemy() : GetEnemyDirectionFromPlayer();
    }
}

SceneObject* GunManager::getMissileTarget(bool isMissile) {
    const LevelData& level = *GamePlayManager::instance->LevelData;
    ForwardRange = level.AttackRangeOfTarget;
    BackwardRange = level.AttackRangeOfTargetbackward;

    if (isEnemy) {
        SceneObject* unit = ChooseOwnUnit();
        if (unit && isMissile) AnnounceSplash(unit->Position());
        return unit;
    }

    const Vec3 position = Object().Position();
    const TargetSearch search{position, position, ForwardRange, BackwardRange, TargetSearch::Skip::Doomed};
    if (!isMissile) return search.MostUrgent();

    // A missile goes for whatever comes first along the road.
    SceneObject* enemy = search.NearestEnemy();
    SceneObject* obstacle = search.NearestObstacle();
    // Both finalists are nearest by distance, but z decides between them: an enemy at z 30 loses
    // to an obstacle at z 25, and a tie goes to the obstacle.
    SceneObject* target = enemy && (!obstacle || enemy->Position().z < obstacle->Position().z) ? enemy : obstacle;
    if (!target) return search.NearestPickUp();
    AnnounceSplash(target->Position());
    return target;
}

// The window is tested once, against the level's root and not against each hero, so a root outside
// it rules out all of them. With a range of 20 and the gun at z 100, the root must lie between 80
// and 100, or 80 and 120 on a joystick segment.
SceneObject* GunManager::ChooseOwnUnit() const {
    const GamePlayManager& level = *GamePlayManager::instance;
    const Vec3 position = Object().Position();
    const float range = _gunData->bullet_range;
    // Enemies fire back up the road, except where the heroes roam freely.
    const TargetSearch search{position, position, level.IsJoystickSegment() ? range : 0, -range,
                              TargetSearch::Skip::Doomed};
    if (!search.IsInWindow(level.Root().Position())) return nullptr;
    return Nearest(level.OwnPlayerData, position, [&](const Controller& unit, Vec3) { return !search.Skips(unit); });
}

void GunManager::AnnounceSplash(Vec3 center) const {
    const float radius = _gunData->damage_radius;
    for (const Collider* collider : physics::OverlapSphere(center, radius, HitMask())) {
        SceneObject& object = collider->Object();
        IDamageable* receiver =
            isEnemy ? StaticData::GetClassFromgameObject<IDamageable>(object) : FindOnParent<IDamageable>(object);
        if (!receiver) continue;
        // Damage fades evenly with distance: 40 damage with radius 4 gives 30 at distance 1. A
        // collider can touch the sphere while its object's position lies beyond the radius, hence
        // the floor at zero below.
        const float falloff = 1 - Ratio(glm::distance(center, object.Position()), radius);
        receiver->DecideDamage(std::max(0.0f, _gunData->Damage * falloff), DamageType::Explosion);
    }
}

Vec3 GunManager::getAimDirection() const {
    const gunScript& barrel = *allGunBarrel.front();
    return isEnemy ? barrel.getOwnPlayerAimingDirection(*_gunData, *controller)
                   : barrel.getEnemyAimingDirection(*_gunData, *controller);
}

Vec3 GunManager::GetEnemyDirectionFromPlayer() const {
    const auto& enemies = GamePlayManager::instance->allSpawnedEnemies;
    const auto isBehind = [this](const Ref<Enemy>& enemy) { return IsBehind(enemy->Object().Position()); };
    // all_of is true for an empty list, so without the first test a road with no enemies would
    // turn the gun backward.
    return !enemies.empty() && std::ranges::all_of(enemies, isBehind) ? -kForward : kForward;
}

Vec3 GunManager::GetPlayerDirectionFromEnemy() const {
    const GamePlayManager& level = *GamePlayManager::instance;
    return !level.allSpawnedEnemies.empty() && IsBehind(level.Root().Position()) ? kForward : -kForward;
}

bool GunManager::IsBehind(Vec3 position) const {
    return glm::dot(Object().Forward(), Normalized(position - Object().Position())) < 0;
}

// The flag and camera pose go into the level's current segment, where each barrel's OnFrame reads
// isAutoAim. Nothing here resets them once the boss is out of range.
void GunManager::SetAutoAimForBoss() {
    if (isEnemy) return;
    GamePlayManager& level = *GamePlayManager::instance;
    const float range = _gunData->bullet_range;
    const auto isBossInRange = [&](const Ref<Enemy>& enemy) {
        return enemy->IsBoss() && IsWithinRange(enemy->Object().Position(), Object().Position(), range, -range);
    };
    if (!std::ranges::any_of(level.allSpawnedEnemies, isBossInRange)) return;

    EachSagmentData& segment = level.m_CurrentSagmentData;
    segment.isAutoAim = true;
    segment.CameraPos = level.LevelData->BossCameraPosition.position;
    segment.CameraAngle = EulerAngles(level.LevelData->BossCameraPosition.rotation);
}

} // namespace TavroZumbit
