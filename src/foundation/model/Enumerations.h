#pragma once
// The enumerations of the level model. Members count from 0 unless they say otherwise; data files give them by name.

#include "foundation/Game.h"
#include "platform/core/EnumName.h"

namespace TavroZumbit {

/// The battle only runs while Playing. End is final.
BOOST_DEFINE_ENUM_CLASS(GameState, CameraMove, Playing, Pause, End, PlayerMove);
/// How the player steers on a road segment.
BOOST_DEFINE_ENUM_CLASS(GameModeType, NoMovement, LefRightMovement, ForwardMovement, JoystickMovement);
BOOST_DEFINE_ENUM_CLASS(LevelWinType, ByDistance, KillBoss, ByTime);

/// From Tavro on, these index the saved progress list and the level-up assets.
enum class ControllerName { None = -2, Enemy, Tavro, Formula1, Formula2, Formula3 };
BOOST_DESCRIBE_ENUM(ControllerName, None, Enemy, Tavro, Formula1, Formula2, Formula3);
/// A card kind has the value of the controller it belongs to.
BOOST_DEFINE_ENUM_CLASS(CardType, TX, Z1, Z2, Z3);
/// A unit's size class.
BOOST_DEFINE_ENUM_CLASS(ControllerType, Small, Medium, Large, Boss);
BOOST_DEFINE_ENUM_CLASS(EnemyState, Idle, Walking, Punch, Dead, Throw);

enum class WeaponType {
    None = -1,
    Punch,
    Pistol,
    FireGun,
    RifleGun,
    RocketLauncher,
    LaserBeam,
    FlameFireGun,
    ShotGun,
    MiniGun,
    ZumbitMachineGun1
};
BOOST_DESCRIBE_ENUM(WeaponType, None, Punch, Pistol, FireGun, RifleGun, RocketLauncher, LaserBeam, FlameFireGun,
                    ShotGun, MiniGun, ZumbitMachineGun1);
BOOST_DEFINE_ENUM_CLASS(GunFireType, NormalFire, Missile, LaserBeam, FlameFire, MiniGunFire, ThrowFire);
BOOST_DEFINE_ENUM_CLASS(UpgradeLevel, Upgrade_1, Upgrade_2, Upgrade_3, Upgrade_4, Upgrade_5, Upgrade_6, Upgrade_7);
BOOST_DEFINE_ENUM_CLASS(GunUpgradeData, Upgrade1, Upgrade2, Upgrade3, Upgrade4);
BOOST_DEFINE_ENUM_CLASS(GunRotationMode, RotatePlayer, RotateGun, None);
BOOST_DEFINE_ENUM_CLASS(DamageType, Punch, Explosion, Fire, Laser, HitObstacle);

/// Whether an entry is placed when the level is built, or appears at a play time.
BOOST_DEFINE_ENUM_CLASS(ObstacleSpawnType, Static, SpawnByTime);
BOOST_DEFINE_ENUM_CLASS(ObstacleType, ObstacleWithBooster, Obstacle, Booster);
/// Whether an obstacle's HP counts damage or hits.
BOOST_DEFINE_ENUM_CLASS(ObstacleDamageType, ByHP, ByBullate);
BOOST_DEFINE_ENUM_CLASS(ObstacleName, Barrier, Tyres, Stone, BreakWalls, Barrels, Ball, Roller, Woodbox, Barricade,
                        Barricade2, Car, Spikes, LandMine);
BOOST_DEFINE_ENUM_CLASS(BoosterType, PlayerHP, CarHP, Damage, FireRate, FireSpeed, MagazineSize, Range);

/// The physics layers: each has its member's name and number.
BOOST_DEFINE_ENUM_CLASS(AllLayers, Default, TransparentFX, Ignore_Raycast, None, Water, UI, Road, Obstacles, Player,
                        Enemy, SideWall, PlayerBoundary, Bullate, BoosterTriggrable, StartingTrigger, EnemyBullate);
BOOST_DEFINE_ENUM_CLASS(AllTags, Player, Enemies, Bullate);
/// The canvas sorting layers, back to front.
BOOST_DEFINE_ENUM_CLASS(Sortinglayer, Default, HealthBarLayer, UI, Loading, FTUE);
BOOST_DEFINE_ENUM_CLASS(ObjectType, SagmentType, Character, SagmentSideWall, SagmentStartTrigger);
BOOST_DEFINE_ENUM_CLASS(TextToastType, Normal, Golden);

} // namespace TavroZumbit
