/*
 * Turns the words of a test into a level. A Change is a closure that edits the Plan when Arena
 * runs it, not at the call, so the order of the list counts: a later change sees, and may
 * overwrite, what an earlier one did. The Plan constructor supplies the defaults. Weapons refer by
 * name to the bare templates registered here, which must be in the library before the level is
 * loaded.
 */
#include "battle/ArenaPlan.h"

#include "battle/weapons/GunFireProjectile.h"
#include "battle/weapons/GunManager.h"
#include "battle/weapons/gunScript.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/RigidBody.h"

namespace TavroZumbit::arena {
namespace {

void BuildGun(SceneObject& root) {
    SceneObject& muzzle = root.AddChild("Barrel");
    auto& barrel = muzzle.Add<gunScript>();
    barrel.gun_Manager = root.Add<GunManager>();
    barrel.gun_Manager->LeftHendIKPos = barrel.gun_Manager->RightHandIKPos = root;
    barrel.rotationMode = GunRotationMode::RotatePlayer;
    // One muzzle fills each slot, so a shot starts from the same place whichever slot is used.
    barrel._gunsObj = {muzzle, muzzle, muzzle, {muzzle, muzzle, muzzle}};
}

Builder Shot(AllLayers layer) {
    return [layer](SceneObject& root) {
        // The layer is all that sets a hero's shot apart from an enemy's. The collider is a
        // trigger, so it reports contact without pushing what it meets.
        root.layer = int(layer);
        root.Add<SphereCollider>().isTrigger = true;
        root.Add<RigidBody>();
        root.Add<GunFireProjectile>();
    };
}

void BuildBeam(SceneObject& root) {
    root.Add<GunFireProjectile>()._lineRenderer = root.AddChild("Line").Add<LineRenderer>();
}

void BuildFlame(SceneObject& root) {
    root.layer = int(AllLayers::Bullate);
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.axis = Axis::Z;
    capsule.isTrigger = true;
    root.Add<GunFireProjectile>();
}

PlayerControlData Hero(const char* prefab, float x) {
    return {.Prefab = {prefab}, .TransformData = {kRight * x}, .controllerClass = {.DamageCoolDownTime = 0.5f}};
}

LevelBoosterData Group(Vec3 position, std::vector<EachBoosterData> boosters) {
    return {{"Boosters/Group"}, {position}, {.listBooster = std::move(boosters)}};
}

} // namespace

void AddBareWeaponTemplates(TemplateLibrary& library) {
    library.Add("Bare/Gun", BuildGun);
    library.Add("Bare/Shot", Shot(AllLayers::Bullate));
    library.Add("Bare/EnemyShot", Shot(AllLayers::EnemyBullate));
    library.Add("Bare/Beam", BuildBeam);
    library.Add("Bare/Flame", BuildFlame);
}

Asset<GunsBehavious> Weapon(GunFireType type) {
    // Each call builds a new weapon, so an edit through GunOf to one leaves the others alone. A
    // FireRate of 0.2 is the time between shots in seconds, which makes five a second.
    const GunData gun{._fireType = type,
                      .GateUpdateValue = 2,
                      .rapidFire = true,
                      .bullet_range = 60,
                      .MinMagazineSize = 1,
                      .MaxMagazineSize = 500,
                      .magazineSize = 100,
                      .ReloadTimer = 1,
                      .FireSpeed = 5000,
                      .MaxFireRate = 1,
                      .FireRate = 0.2f,
                      .FlameLength = 100,
                      .MaxDamage = 40,
                      .Damage = 10,
                      .damage_radius = 5,
                      .LaserRange = 60};
    const char* shot = type == GunFireType::LaserBeam   ? "Bare/Beam"
                       : type == GunFireType::FlameFire ? "Bare/Flame"
                                                        : "Bare/Shot";
    const BullateGunObject effects{.BullatePrefab = {shot}};
    return std::make_shared<GunsBehavious>(
        GunsBehavious{.GunPrefab = {"Bare/Gun"},
                      .UpgradeData = {std::make_shared<UpgradeDataScriptable>(UpgradeDataScriptable{gun, 100})},
                      .BullateGunObjects = {effects, effects}});
}

GunData& GunOf(const Asset<GunsBehavious>& weapon) {
    // The reference points into the weapon itself, so writing through it changes the gun for
    // whoever shares that weapon. UpgradeData must not be empty; Weapon gives it one entry.
    return weapon->UpgradeData.front()->gunData;
}

// Two separate calls, so that changing the lead's gun leaves the car's as it was.
Plan::Plan() : leadWeapon(Weapon(GunFireType::NormalFire)), carWeapon(Weapon(GunFireType::NormalFire)) {
    const EachSagmentData running{.CameraPos = {0, 21, -14},
                                  .CameraAngle = {22, 0, 0},
                                  .m_Speed = 0.2f,
                                  .horizontalSpeed = 2,
                                  .MaxValue = 9,
                                  .MinValue = -9,
                                  .startingTrigger = -15,
                                  .BottomValue = -23,
                                  .TopValue = 23,
                                  .gameModeType = GameModeType::ForwardMovement};
    const auto road = std::make_shared<SagmentDataScriptable>(SagmentDataScriptable{.MainObject = {"Roads/meadow"}});
    level = {.LevelWinType = LevelWinType::KillBoss,
             .LevelIndex = 1,
             .cardValue = 3,
             .CoinAmount = 50,
             .CameraAnimationTime = 0.1f,
             .AutoKillEnemyThreshhold = -15,
             .AttackRangeOfTarget = 60,
             .AttackRangeOfTargetbackward = -3,
             .AllSagments = std::vector(4, LevelSagmentDataClass{running, road}),
             .OwnPlayer = Hero("Heroes/Tavro", -1.75f)};
}

Change Level(std::function<void(LevelData&)> edit) {
    return [edit](Plan& plan) { edit(plan.level); };
}

Change Mode(GameModeType mode) {
    return [mode](Plan& plan) {
        for (auto& entry : plan.level.AllSagments) {
            entry.eachSagmentData.gameModeType = mode;
            // Joystick play also needs its own speed and auto-aim. A later Mode does not undo
            // these two values.
            if (mode != GameModeType::JoystickMovement) continue;
            entry.eachSagmentData.horizontalSpeed = 40;
            entry.eachSagmentData.isAutoAim = true;
        }
    };
}

Change WinBy(LevelWinType type, float goal) {
    return [=](Plan& plan) {
        plan.level.LevelWinType = type;
        plan.level.WinDistance = goal;
    };
}

Change WithCar() {
    return [](Plan& plan) { plan.level.OwnCar = Hero("Heroes/Zumbit", 1.75f); };
}

Change LeadGun(GunFireType type, std::function<void(GunData&)> edit) {
    return [=](Plan& plan) {
        // This replaces the whole weapon, so what LeadWithDamage or HoldingFire did to the lead's
        // gun earlier in the list is lost; put them after it.
        plan.leadWeapon = Weapon(type);
        Run(edit, GunOf(plan.leadWeapon));
    };
}

Change LeadWithDamage(float damage) {
    return [damage](Plan& plan) { GunOf(plan.leadWeapon).Damage = damage; };
}

Change HoldingFire() {
    return [](Plan& plan) { GunOf(plan.leadWeapon).magazineSize = GunOf(plan.carWeapon).magazineSize = 0; };
}

Change Robot(Vec3 position, std::function<void(ControllerData&)> edit) {
    return [=](Plan& plan) {
        ControllerData robot{.isEnemy = true, .TotalHealth = 30, .DamageCoolDownTime = 0.5f};
        // The edit runs after the defaults are set, so Brawler or ArmedWith can override or add to
        // them.
        Run(edit, robot);
        // Turned by 180 degrees, the robot looks back down the road at the heroes, who run towards
        // positive z.
        plan.level.AllEnemies.push_back({{"Robots/Small"}, {position, AngleAxis(180, kUp)}, robot});
    };
}

void Brawler(ControllerData& robot) {
    robot.moveSpeed = 8;
    robot.MoveToPlayerRange = 40;
    robot.stopFollowDistance = 0.8f;
    robot._punchDamage = 5;
    robot._punchCooldown = 0.5f;
}

std::function<void(ControllerData&)> ArmedWith(GunFireType type) {
    return [type](ControllerData& robot) {
        robot.weaponData = Weapon(type);
        // Replaces both hero effects whatever the type, so that the shots lie on the enemies'
        // layer. Even a beam or flame type gets this sphere shot.
        robot.weaponData->BullateGunObjects = {{.BullatePrefab = {"Bare/EnemyShot"}}};
    };
}

Change Obstacle(const std::string& kind, Vec3 position, float hp, std::function<void(ObstcleData&)> edit) {
    return [=](Plan& plan) {
        ObstcleData obstacle{.obstacleType = ObstacleType::Obstacle, .HP = hp};
        Run(edit, obstacle);
        plan.level.AllObstacle.push_back({obstacle, {"Obstacles/" + kind}, {position}});
    };
}

Change Carrying(BoosterData prize) {
    prize.isStatic = true;
    prize.ImageObject = {"Tokens/damage"};
    return [prize](Plan& plan) {
        // Needs an Obstacle earlier in the list, as back() on an empty vector is undefined. A
        // second Carrying on the same obstacle replaces the first prize.
        ObstacleControlData& carrier = plan.level.AllObstacle.back();
        // An obstacle at {2, 0, 30} carries its prize at {2, 5, 30}; the group and the prize share
        // that point.
        const Vec3 top = carrier.TransformData.position + kUp * 5.0f;
        carrier.boosterData = Group(top, {{{"Boosters/Prize"}, {top}, prize}});
    };
}

BoosterData Boost(BoosterType type, float value, bool isNumber) {
    return {.BoosterType = type, .BoosterValue = value, .isNumber = isNumber, .isShowText = true};
}

Change GateRow(std::vector<BoosterData> gates) {
    const Vec3 middle = kForward * kGateRowZ;
    std::vector<EachBoosterData> row;
    for (BoosterData& gate : gates) {
        gate.isStatic = true;
        // The row's size is the index of the gate about to be added, so lanes are centred on 0:
        // three gates get -1, 0 and 1 and stand at x = -9, 0 and 9; two stand at -4.5 and 4.5. An
        // empty list skips the loop, and with it a subtraction that would wrap.
        const float lane = float(row.size()) - float(gates.size() - 1) / 2;
        row.push_back({{"Boosters/Gate"}, {middle + kRight * (9 * lane)}, gate});
    }
    return [=](Plan& plan) { plan.level.AllBoosterData.push_back(Group(middle, row)); };
}

Change PickUp(Vec3 position, BoosterData booster) {
    return [=](Plan& plan) {
        // The group and its booster share one position. isStatic stays as the caller left it,
        // whereas gates and carried prizes force it to true.
        plan.level.AllBoosterData.push_back(Group(position, {{{"Boosters/PickUp"}, {position}, booster}}));
    };
}

} // namespace TavroZumbit::arena
