// Turning toward the aim, and the searches that give it.

#include "battle/level/GamePlayManager.h"
#include "battle/units/Controller.h"
#include "battle/weapons/GunManager.h"
#include "battle/weapons/TargetSearch.h"
#include "battle/weapons/gunScript.h"
#include "platform/animation/Animator.h"

namespace TavroZumbit {
namespace {

Vec3 Direction(const SceneObject& from, const SceneObject& to) {
    return Normalized(to.Position() - from.Position());
}

// An opponent counts only while the unit is marked as in attack range; otherwise the callers go on
// to their wider searches.
const Controller* OpponentInRange(const Controller& unit) {
    return unit.isInAttackRange ? unit.EnemyObject.Get() : nullptr;
}

// Nearness is measured from the unit but the window from the barrel. Skip::Dead goes by isDie,
// whereas GunManager's own choice of target goes by AfterDie, so the two can settle on different
// things.
TargetSearch SearchFrom(const SceneObject& barrel, const Controller& unit, float backwardRange) {
    return {unit.Object().Position(), barrel.Position(), GamePlayManager::instance->LevelData->AttackRangeOfTarget,
            backwardRange, TargetSearch::Skip::Dead};
}

float UsualBackwardRange() {
    return GamePlayManager::instance->LevelData->AttackRangeOfTargetbackward;
}

} // namespace

void gunScript::OnFrame() {
    if (!controller || !gun_Manager || !controller->handGunObject) return;
    // Nobody serves the gun now, and a beam or flame left to itself would burn on.
    if (!gun_Manager->MayFire()) return SwitchOffLastingShot();
    const GamePlayManager& level = *GamePlayManager::instance;

    const GunManager& gun = *gun_Manager;
    const bool isAutoAim = level.m_CurrentSagmentData.isAutoAim;
    const bool isAiming = isAutoAim || (gun.targetObject && IsLaunched(gun._gunData->_fireType));
    // The unit turns by yaw alone, so it stays upright when the target is higher or lower: an aim
    // with pitch 20 and yaw 90 becomes a heading of 0, 90, 0. The barrel takes the full aim, but
    // only under auto-aim. On a joystick segment a hero's gun also turns the level's root.
    if (isAiming && (rotationMode == GunRotationMode::RotatePlayer || level.IsJoystickSegment())) {
        const Quat aim = UpdateAim();
        targetEuler = {0, EulerAngles(aim).y, 0};
        const Quat heading = Euler(targetEuler);
        TurnToward(controller->controllerAnim->Object(), heading);
        if (isAutoAim) TurnToward(Object(), aim);
        if (level.IsJoystickSegment() && !isEnemy) TurnToward(level.Root(), heading);
    } else if (isAutoAim && rotationMode == GunRotationMode::RotateGun) {
        const Quat aim = UpdateAim();
        targetEuler = EulerAngles(aim);
        TurnToward(Object(), aim);
    } else {
        // Without an aim the barrel goes straight back to its rest pose and simply follows its
        // parent.
        Object().SetLocalRotation({});
    }
}

// The new direction is written into the GunManager, not kept in the barrel, so whatever reads the
// gun's aimingDirection sees it. It is not normalized. Without a target the last direction stays
// in force.
Quat gunScript::UpdateAim() {
    GunManager& gun = *gun_Manager;
    if (gun.targetObject) gun.aimingDirection = gun.targetObject->Position() - Object().Position();
    return LookRotation(gun.aimingDirection);
}

void gunScript::TurnToward(SceneObject& object, Quat goal) const {
    // Covers a share of the remaining angle each frame, so the turn starts fast and eases out. At
    // speed 8 and a frame of 1/60 s the share is about 0.13: of 90 degrees, 12 are turned and 78
    // remain.
    object.SetRotation(Slerp(object.Rotation(), goal, GameClock().delta * RotationSpeed));
}

// A boss that is the unit's opponent in range comes first, then the auto-aim search. Both give a
// true direction; otherwise the answer is just the unit's forward or its opposite, depending on
// which side the most urgent target is.
Vec3 gunScript::getEnemyAimingDirection(const GunData&, const Controller& unit) const {
    if (const Controller* opponent = OpponentInRange(unit); opponent && opponent->IsBoss()) {
        return Direction(unit.Object(), opponent->Object());
    }
    const GamePlayManager& level = *GamePlayManager::instance;
    if (level.m_CurrentSagmentData.isAutoAim) return GetNearestDistanceEnemy(unit);

    const Vec3 forward = unit.Object().Forward();
    if (level.allSpawnedEnemies.empty()) return forward;
    const SceneObject* target = SearchFrom(Object(), unit, UsualBackwardRange()).MostUrgent();
    return target && glm::dot(Direction(unit.Object(), *target), forward) > 0 ? forward : -forward;
}

Vec3 gunScript::getOwnPlayerAimingDirection(const GunData&, const Controller& unit) const {
    if (const Controller* opponent = OpponentInRange(unit)) return Direction(unit.Object(), opponent->Object());
    const GamePlayManager& level = *GamePlayManager::instance;
    if (level.m_CurrentSagmentData.isAutoAim) return GetNearestDistanceEnemy(unit);

    const Vec3 forward = unit.Object().Forward();
    // The first hero in list order that lies behind the unit's forward axis wins, even if another
    // is nearer.
    for (const auto& hero : level.OwnPlayerData) {
        const Vec3 direction = Direction(unit.Object(), hero->Object());
        if (glm::dot(direction, forward) < 0) return direction;
    }
    return -forward;
}

Vec3 gunScript::GetNearestDistanceEnemy(const Controller& unit) const {
    return DirectionToNearest(unit, UsualBackwardRange());
}

Vec3 gunScript::GetNearestDistanceEnemyAutoAim(const Controller& unit) const {
    return DirectionToNearest(unit, GamePlayManager::instance->LevelData->AttackRangeOfTarget);
}

Vec3 gunScript::DirectionToNearest(const Controller& unit, float backwardRange) const {
    const TargetSearch search = SearchFrom(Object(), unit, backwardRange);
    // The nearest enemy to an enemy is itself. Knowing that spares a crowd of gunners a search of the crowd each.
    if (unit.controllerClass.isEnemy && search.IsInWindow(search.from) && !search.Skips(unit)) return {};

    const auto distance = [&](const SceneObject* object) { return glm::distance(object->Position(), search.from); };
    const SceneObject* enemy = search.NearestEnemy();
    const SceneObject* obstacle = search.NearestObstacle();
    // Distance decides here, not z as for missiles, and a tie goes to the obstacle. Pick-ups are
    // considered only when neither is found, however near they are.
    const SceneObject* target = enemy && (!obstacle || distance(enemy) < distance(obstacle)) ? enemy : obstacle;
    if (!target) target = search.NearestPickUp();
    return target ? Direction(unit.Object(), *target) : Vec3{};
}

} // namespace TavroZumbit
