/*
 * Lists, type by type, the members that Boost.Describe makes visible to generic code, so that data
 * can be matched to fields by name without a reader for each type. The types nest: a Campaign
 * holds targets, a target its levels, and a level its segments, enemies, obstacles and boosters,
 * each described by its own entry. Each list is kept by hand. Renaming or removing a listed member
 * breaks the build here, but a new member that isn't added compiles and simply stays invisible.
 * The names count as data too, and CampaignRules.cpp spells many of them as strings.
 */
#pragma once
// The fields that a data file may set. References to scene objects, and what the battle writes, are left out.

#include <boost/describe/class.hpp>

#include "foundation/data/DataRules.h"

namespace platform {

// Stands in this namespace because Boost.Describe finds a description by argument-dependent
// lookup, in the namespace of the type itself. Moved in among the game's types below, it would no
// longer be found for Material. The type must also be complete at this point, as the macro forms
// pointers to its members.
BOOST_DESCRIBE_STRUCT(Material, (), (color, emission, emits, textureOffset))

} // namespace platform

namespace TavroZumbit {

// The empty parentheses in this and the following entries are the list of base classes, so none is
// described, and a member inherited from a base would not be found through these entries. Nested
// types work by the same rule: the position, rotation and scale named here are reached through any
// described member that has this type. AudioData near the end shows a full listing, with all four
// of its fields. When a struct gains a field that data should set, add it to the struct's entry.
BOOST_DESCRIBE_STRUCT(TransformData, (), (position, rotation, scale))

BOOST_DESCRIBE_STRUCT(GunData, (),
                      (upgradeLevel, _fireType, GateUpdateValue, shotgunPellets, rapidFire, shotgunBehavior, hasShells,
                       CameraShake, Torque, bullet_torque, Minbullet_range, Maxbullet_range, bullet_range,
                       MinMagazineSize, MaxMagazineSize, magazineSize, ReloadTimer, MinFireSpeed, MaxFireSpeed,
                       FireSpeed, MinFireRate, MaxFireRate, FireRate, MinFlameLength, MaxFlameLength, FlameLength,
                       MinDamage, MaxDamage, Damage, thrustBackDistance, thrustSpeed, isThrust, min_damage_radius,
                       max_damage_radius, damage_radius, MinLaserRange, MaxLaserRange, LaserRange, MinLaserWidth,
                       MaxLaserWidth, LaserWidth))
BOOST_DESCRIBE_STRUCT(BullateGunObject, (), (muzzleflare, shellPrefab, BullatePrefab, impactPrefab, explosionPrefab))
BOOST_DESCRIBE_STRUCT(UpgradeDataScriptable, (), (gunData, totalHealth, totalAttack, totalCoinAmt))
BOOST_DESCRIBE_STRUCT(GunsBehavious, (),
                      (LevelupCoinValue, LevelupCardValue, UpgradeImageSprite, PopupUpgradeImageSprite,
                       inGameImageSprite, weaponType, GunPrefab, UpgradeData, BullateGunObjects))
BOOST_DESCRIBE_STRUCT(LevelUpScriptable, (),
                      (index, isLock, isUnAvailable, cardType, CardImage, LevelupName, eachGunBehaviour))

BOOST_DESCRIBE_STRUCT(ControllerData, (),
                      (isEnemy, TotalHealth, moveSpeed, MoveToPlayerRange, stopFollowDistance, controllerType,
                       obstacleType, weaponData, weaponType, weaponUpgrade, spawnTime, _punchDamage, _punchCooldown,
                       BlastAnimation, BlastAnimationPos, DamageCoolDownTime))
BOOST_DESCRIBE_STRUCT(PlayerControlData, (), (Prefab, TransformData, controllerClass))
BOOST_DESCRIBE_STRUCT(BoosterData, (),
                      (BoosterType, isStatic, BoosterValue, isNumber, isShowImage, isShowText, ImageSprite,
                       ImageObject))
BOOST_DESCRIBE_STRUCT(EachBoosterData, (), (prefab, transformData, boosterData))
BOOST_DESCRIBE_STRUCT(BoosterParentData, (), (spawnType, spawnTime, isMovable, MoveSpeed, listBooster))
BOOST_DESCRIBE_STRUCT(LevelBoosterData, (), (prefab, transformData, boosterParentData))
BOOST_DESCRIBE_STRUCT(ObstcleData, (),
                      (obstacleSpawnType, obstacleType, obstacleName, obstacleSpawnTime, isMoving, isStacked,
                       obstacleDamageType, HP, MoveSpeed, MoveToPlayerRange, BlastAnimation, BlastAnimationPos))
BOOST_DESCRIBE_STRUCT(ObstacleControlData, (), (obstcleData, Prefab, TransformData, boosterData))

BOOST_DESCRIBE_STRUCT(AreaObjectData, (), (materials, Trans))
BOOST_DESCRIBE_STRUCT(PrefabData, (), (prefabRef, ObjectData))
BOOST_DESCRIBE_STRUCT(SagmentDataScriptable, (), (levelName, LevelIndex, environmentObjects, MainObject))
BOOST_DESCRIBE_STRUCT(EachSagmentData, (),
                      (CameraPos, CameraAngle, m_Speed, horizontalSpeed, MaxValue, MinValue, startingTrigger,
                       BottomValue, TopValue, gameModeType, sagmentNumber, isAutoAim))
BOOST_DESCRIBE_STRUCT(LevelSagmentDataClass, (), (eachSagmentData, sagmentDataScriptable))

BOOST_DESCRIBE_STRUCT(LevelData, (),
                      (LevelWinType, WinDistance, LevelIndex, cardType, cardValue, CoinAmount, startCameraPosition,
                       CameraAnimationTime, BossCameraPosition, AutoKillEnemyThreshhold, BackwardBoundary,
                       AttackRangeOfTarget, AttackRangeOfTargetbackward, AttackRangeOfMissile,
                       AttackRangeOfMissileBackward, AllSagments, AllEnemies, AllObstacle, AllBoosterData, OwnPlayer,
                       OwnCar, ControllerTransformData))
BOOST_DESCRIBE_STRUCT(LevelProgessClass, (), (Index, ModelName, ModelUnProgress, ModelProgressed, AllLevelData))

BOOST_DESCRIBE_STRUCT(IntroData, (), (ImageId, IntroText, TimeInterval))
BOOST_DESCRIBE_STRUCT(AudioData, (), (Name, Clip, pitch, volume))

BOOST_DESCRIBE_STRUCT(Campaign, (), (levelProgessClasses, AllLevelUpData))

} // namespace TavroZumbit
