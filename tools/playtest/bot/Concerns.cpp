#include "playtest/bot/Concerns.h"

#include "battle/boosters/BoosterController.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/health/HealthBarManager.h"
#include "battle/level/GamePlayManager.h"
#include "battle/obstacles/ObstacleController.h"
#include "battle/units/CarController.h"
#include "battle/units/Enemy.h"
#include "battle/units/Player.h"
#include "battle/weapons/GunFireProjectile.h"
#include "foundation/data/Placement.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"

namespace playtest {

using namespace TavroZumbit;

namespace {

constexpr float kSight = 70;
/// The room that a player likes to leave beside what he avoids.
constexpr float kBerth = 1.1f;

constexpr float kPunchReach = 2;
/// Any nearer, and there is no time to dodge his cannon.
constexpr float kBossBerth = 13;
constexpr float kBossDread = 6;

// Seconds of notice.
constexpr float kBoosterNotice = 2.2f;
constexpr float kObstacleNotice = 1.6f;
constexpr float kRobotNotice = 1.5f;
constexpr float kShotNotice = 1;
constexpr float kLaneNotice = 1;
/// With the joystick, a pick-up is worth crossing the arena for.
constexpr float kErrandNotice = 4;

/// A lane is as long as the guns reach, and as wide as both of them still hit.
const Vec2 kLaneReach{1.6f, 28};
constexpr float kRobotLaneWorth = 4;
constexpr float kPickUpLaneWorth = 14;
/// What shots will have added to a pick-up for each unit of the way to it.
constexpr float kPickUpGainPerUnit = 0.5f;
/// The loss of the car is not the loss of the level.
constexpr float kCarHealthShare = 0.5f;

class Survey {
public:
    Survey() {
        Bounds heroes;
        for (const auto& hero : level.OwnPlayerData) heroes.Include(hero->allCollider.front()->WorldBounds());
        heroesOffset = OnGround(heroes.Center()) - root;
        heroesReach = OnGround(heroes.HalfSize());

        for (const auto& group : level.allBoosterManager) AddBoosters(*group);
        for (const auto& obstacle : level.allSpawnedObstacle) AddObstacle(*obstacle);
        for (const auto& robot : level.allSpawnedEnemies) AddRobot(*robot);
        for (const SceneObject* object : Use<World>().Roots()) {
            const auto* shot = object->Find<GunFireProjectile>();
            if (shot && object->layer == int(AllLayers::EnemyBullate)) AddShot(*shot);
        }
    }

    std::vector<Concern> concerns;

private:
    float HealthWorth(float health) const {
        return 100 * health / level.characterController->healthBarManager->maxHealth;
    }

    float HealingWorth(const Controller* unit, float health) const {
        if (!unit) return 0;
        const HealthBarManager& bar = *unit->healthBarManager;
        // A red one takes a percentage. A green one is better than nothing, even at full health.
        if (health < 0) return HealthWorth(bar.currentHealth * health / 100);
        return HealthWorth(std::min(health, 1 + bar.maxHealth - bar.currentHealth));
    }

    float Worth(BoosterType type, float value) const {
        switch (type) {
            case BoosterType::PlayerHP: return 1.5f * HealingWorth(level.characterController.Get(), value);
            case BoosterType::CarHP: return kCarHealthShare * HealingWorth(level.carController.Get(), value);
            case BoosterType::Damage: return value;
            case BoosterType::MagazineSize: return Clamp(2 * value, -25.0f, 25.0f);
            case BoosterType::Range: return value;
            case BoosterType::FireRate:
            case BoosterType::FireSpeed: return value / 5;
        }
        return 0;
    }

    /// `concern` is given as the thing itself; it becomes where the root is when the heroes touch that.
    void AddContact(Concern concern) {
        if (glm::distance(concern.middle, root) > kSight) return;
        concern.middle -= heroesOffset;
        concern.reach += heroesReach + (concern.worth < 0 ? kBerth : -kBerth);
        concerns.push_back(concern);
    }

    /// Where the guns point at `target`, unless they aim by themselves.
    void AddLane(Vec2 target, float worth) {
        if (level.m_CurrentSagmentData.isAutoAim || target.y < root.y || target.y > root.y + 2 * kLaneReach.y) return;
        concerns.push_back({{target.x - heroesOffset.x, root.y}, kLaneReach, {}, worth, kLaneNotice});
    }

    void AddBoosters(const BoosterManager& group) {
        if (group.isTrigger) return;
        const Vec2 velocity{0, group.boosterParentData->isMovable ? -group.boosterParentData->MoveSpeed : 0};
        for (const auto& booster : group.boosterList) {
            if (!booster) continue;
            if (group.IsStatic()) {
                AddGate(*booster, velocity);
            } else {
                AddPickUp(*booster, velocity);
            }
        }
    }

    /// Only the gate nearest to the heroes' middle counts, and there is no way round the outer ones.
    void AddGate(const BoosterController& gate, Vec2 velocity) {
        const Vec2 place = OnGround(gate.Object().Position());
        const float side = glm::sign(place.x);
        const float worth = Worth(gate.boosterData.BoosterType, gate.boosterData.BoosterValue);
        const float halfWidth = kBoosterSpacing / 2 + (worth < 0 ? kBerth : -1.5f * kBerth);
        const float outward = kBoosterSpacing / 2;
        concerns.push_back({place + Vec2(side * outward - heroesOffset.x, -heroesReach.y),
                            {halfWidth + std::abs(side) * outward, 2},
                            velocity,
                            worth,
                            kBoosterNotice});
    }

    void AddPickUp(const BoosterController& pickUp, Vec2 velocity) {
        const Vec2 place = OnGround(pickUp.Object().Position());
        const float gain = level.m_CurrentSagmentData.isAutoAim ? 0 : kPickUpGainPerUnit * (place.y - root.y);
        const float worth = Worth(pickUp.boosterData.BoosterType, pickUp.boosterData.BoosterValue + gain);
        AddContact({place, Vec2(1), velocity, worth, level.IsJoystickSegment() ? kErrandNotice : kBoosterNotice});
        if (worth > 0) AddLane(place, std::min(worth, kPickUpLaneWorth));
    }

    void AddObstacle(const ObstacleController& obstacle) {
        const Bounds bounds = obstacle.MainCollider.front()->WorldBounds();
        const Vec2 place = OnGround(bounds.Center());
        const float speed = obstacle.obstacleData.isMoving ? obstacle.obstacleData.MoveSpeed : 0;
        float worth = -2 * HealthWorth(obstacle.currentHealth);
        if (obstacle.boosterManager) {
            const BoosterData& prize = obstacle.boosterManager->boosterList.front()->boosterData;
            const float prizeWorth = Worth(prize.BoosterType, prize.BoosterValue);
            AddLane(place, prizeWorth);
            worth += prizeWorth;
        }
        const Vec2 velocity = OnGround(obstacle.Object().Forward()) * -speed;
        AddContact({place, OnGround(bounds.HalfSize()), velocity, worth, kObstacleNotice});
    }

    void AddRobot(const Enemy& robot) {
        if (robot.IsDead()) return;
        const ControllerData& kind = robot.controllerClass;
        const Vec2 place = OnGround(robot.Object().Position());
        const float nearness = 1 - glm::distance(place, root) / kSight;
        if (nearness <= 0) return;
        AddLane(place, kRobotLaneWorth * nearness * (kind.weaponData ? 3 : 1));

        // Running on is the only way out of a chaser's reach, unless the heroes may go where they like.
        if (!level.IsJoystickSegment() && robot.isMovetoPlayer) return;
        const Vec2 chase = OnGround(Normalized(level.Root().Position() - robot.Object().Position())) * kind.moveSpeed;
        const Vec2 velocity = robot.isMovetoPlayer ? chase : Vec2();
        if (robot.IsBoss()) return AddContact({place, Vec2(kBossBerth), {}, -kBossDread, kRobotNotice});
        AddContact({place, Vec2(kPunchReach), velocity, -HealthWorth(kind._punchDamage), kRobotNotice});
    }

    /// Bombs and rockets follow their target, so there is no point in minding them.
    void AddShot(const GunFireProjectile& shot) {
        if (shot.missileTarget) return;
        AddContact({OnGround(shot.Object().Position()),
                    {0.6f, 2},
                    OnGround(shot.thisRigidbody->velocity),
                    -2 * HealthWorth(shot.TotalDamage),
                    kShotNotice});
    }

    const GamePlayManager& level = *GamePlayManager::instance;
    const Vec2 root = OnGround(level.Root().Position());
    Vec2 heroesOffset; ///< From the root to the middle of the box around the heroes.
    Vec2 heroesReach;
};

} // namespace

std::vector<Concern> LookAtRoad() {
    return Survey().concerns;
}

} // namespace playtest
