#pragma once
// What a level places on its road: units, obstacles and boosters.
// Each `isSpawned` is written into the level's own entry: cleared when the level is built, set when the entry appears.

#include "foundation/model/TransformData.h"
#include "foundation/model/WeaponRecords.h"

namespace platform {
class ParticleSystem;
}

namespace TavroZumbit {

/// A unit's settings.
struct ControllerData {
    bool isEnemy = false;
    float TotalHealth = 0;
    float moveSpeed = 0;
    float MoveToPlayerRange = 0; ///< An enemy chases the player's units while they are this near.
    float stopFollowDistance = 0;
    ControllerType controllerType{};
    ObstacleSpawnType obstacleType{};
    Asset<GunsBehavious> weaponData; ///< An enemy's weapon level.
    WeaponType weaponType{};
    UpgradeLevel weaponUpgrade{}; ///< An enemy's step within that level.
    float spawnTime = 0;          ///< Play time at which a timed entry appears.
    Ref<ParticleSystem> AbilityGainAnim;
    float _punchDamage = 0;
    float _punchCooldown = 0; ///< Seconds between punches.
    Template BlastAnimation;  ///< Shown at its death.
    TransformData BlastAnimationPos;
    float DamageCoolDownTime = 0; ///< Seconds between two processings of its queued damage.
};

/// A level's entry for the lead character, the car or an enemy.
struct PlayerControlData {
    Template Prefab;
    TavroZumbit::TransformData TransformData;
    ControllerData controllerClass;
    bool isSpawned = false;
};

/// One booster's effect.
struct BoosterData {
    TavroZumbit::BoosterType BoosterType{};
    bool isStatic = false; ///< Shots do not change its value.
    float BoosterValue = 0;
    bool isNumber = false; ///< The value is added as it is; otherwise it is a percentage.
    bool isShowImage = false;
    bool isShowText = false;
    Sprite ImageSprite;
    Template ImageObject; ///< The model shown with it.
};

/// One booster of a group.
struct EachBoosterData {
    Template prefab;
    TransformData transformData; ///< In world space.
    BoosterData boosterData;
};

/// A booster group's settings.
struct BoosterParentData {
    ObstacleSpawnType spawnType{};
    float spawnTime = 0;
    bool isMovable = false;
    float MoveSpeed = 0;
    bool isSpawned = false;
    std::vector<EachBoosterData> listBooster;
};

/// A level's entry for a booster group.
struct LevelBoosterData {
    Template prefab;
    TransformData transformData;
    BoosterParentData boosterParentData;
};

/// An obstacle's settings.
struct ObstcleData {
    ObstacleSpawnType obstacleSpawnType{};
    ObstacleType obstacleType{};
    ObstacleName obstacleName{};
    float obstacleSpawnTime = 0;
    bool isMoving = false; ///< Rolls toward the player.
    bool isStacked = false;
    ObstacleDamageType obstacleDamageType{};
    float HP = 0; ///< Hit points or hits; also its contact damage.
    float MoveSpeed = 0;
    float MoveToPlayerRange = 0; ///< The distance at which it starts to roll.
    Template BlastAnimation;     ///< Shown when it breaks.
    TransformData BlastAnimationPos;
};

/// A level's entry for an obstacle.
struct ObstacleControlData {
    ObstcleData obstcleData;
    Template Prefab;
    TavroZumbit::TransformData TransformData;
    LevelBoosterData boosterData; ///< The group it carries; none when that has no prefab.
    bool isSpawned = false;
};

} // namespace TavroZumbit
