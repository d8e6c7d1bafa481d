// Peopling the level from its entries, and the coins that its enemies drop.

#include "battle/boosters/BoosterManager.h"
#include "battle/health/HealthBarManager.h"
#include "battle/level/EnemyKillCoin.h"
#include "battle/level/GamePlayManager.h"
#include "battle/obstacles/ObstacleController.h"
#include "battle/road/SegmentData.h"
#include "battle/units/CarController.h"
#include "battle/units/Enemy.h"
#include "battle/units/Player.h"
#include "foundation/StaticData.h"
#include "platform/animation/Animator.h"

namespace TavroZumbit {
namespace {

// Width, height and depth of the wall that AddBackwardBoundary puts behind the player.
const Vec3 kBoundarySize{30, 10, 1};
constexpr float kBoundaryGap = 2;

/// What decides when an entry appears, whatever it is an entry for.
struct Schedule {
    ObstacleSpawnType type;
    float time;
    float z;
    // A reference into the level data, so marking a Schedule marks the entry it was made from.
    bool& isSpawned;
};

// The three kinds of entry keep their type, time and flag in different places. These overloads
// bring them into one form, so that SpawnEach and its tests need not know the kind.
Schedule ScheduleOf(PlayerControlData& entry) {
    const ControllerData& unit = entry.controllerClass;
    return {unit.obstacleType, unit.spawnTime, entry.TransformData.position.z, entry.isSpawned};
}

Schedule ScheduleOf(ObstacleControlData& entry) {
    const ObstcleData& obstacle = entry.obstcleData;
    return {obstacle.obstacleSpawnType, obstacle.obstacleSpawnTime, entry.TransformData.position.z, entry.isSpawned};
}

Schedule ScheduleOf(LevelBoosterData& entry) {
    BoosterParentData& group = entry.boosterParentData;
    // A booster's flag sits in its group data, not in the entry itself, and ResetSpawnFlags clears
    // it there.
    return {group.spawnType, group.spawnTime, entry.transformData.position.z, group.isSpawned};
}

/// Marks and spawns each entry that has not appeared yet and `isDue`.
template <class Entry, class Test, class Spawn>
void SpawnEach(std::vector<Entry>& entries, const Test& isDue, const Spawn& spawn) {
    for (Entry& entry : entries) {
        const Schedule schedule = ScheduleOf(entry);
        if (schedule.isSpawned || !isDue(schedule)) continue;
        // The Schedule is const, but its reference still writes to the entry. The mark is set
        // before the spawn, and a later pass skips the entry even if it is still due.
        schedule.isSpawned = true;
        spawn(entry);
    }
}

SceneObject& Place(const Template& source, const TransformData& pose, SceneObject& parent) {
    return source.Instantiate(pose.position, pose.rotation, &parent).SetLocalScale(pose.scale);
}

// The number of coins to drop, which CoinPattern turns into a shape. A type that is neither Boss
// nor Medium counts as small.
int KillCoins(ControllerType type) {
    if (type == ControllerType::Boss) return StaticData::BossEnemyKillCoin;
    return type == ControllerType::Medium ? StaticData::MediumEnemyKillCoin : StaticData::SmallEnemyKillCoin;
}

// Gives one offset from the drop point for each coin. Counts of 1, 2, 3 and 5 have their own
// shapes, and other counts form a ring.
std::vector<Vec3> CoinPattern(int count) {
    switch (count) {
        case 1: return {Vec3{}};
        case 2: return {-kRight, kRight};
        // The three offsets add up to zero, which keeps the triangle centred on the drop point.
        case 3: return {kUp, -kRight - kUp / 2.0f, kRight - kUp / 2.0f};
        case 5: return {Vec3{}, -kRight, kRight, kUp, -kUp};
    }
    std::vector<Vec3> ring;
    // Even steps around a circle of radius 1: four coins stand at 0, 90, 180 and 270 degrees. A
    // count of 0 never enters the loop, so nothing is divided by it and no coin drops.
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * kPi * float(i) / float(count);
        ring.emplace_back(std::cos(angle), std::sin(angle), 0);
    }
    return ring;
}

} // namespace

// The flags live in LevelData and not in the spawned objects. SpawnEach passes over an entry that
// is still marked, so this must run before the same data can people a level again.
void GamePlayManager::ResetSpawnFlags() {
    for (auto& entry : LevelData->AllEnemies) entry.isSpawned = false;
    for (auto& entry : LevelData->AllObstacle) entry.isSpawned = false;
    for (auto& entry : LevelData->AllBoosterData) entry.boosterParentData.isSpawned = false;
    LevelData->OwnPlayer.isSpawned = LevelData->OwnCar.isSpawned = false;
}

// The root is placed first, because AddOwnUnit sets the player's position relative to it. Without
// a prefab, characterController is left as it was, and code that uses it has to allow for null.
void GamePlayManager::GenerayePlayer() {
    Root().SetPosition(LevelData->ControllerTransformData.position);
    if (LevelData->OwnPlayer.Prefab) characterController = AddOwnUnit(LevelData->OwnPlayer).Get<Player>();
}

void GamePlayManager::GenerateZumbit() {
    if (LevelData->OwnCar.Prefab) carController = AddOwnUnit(LevelData->OwnCar).Get<CarController>();
}

// Shared by the player and the car. The unit becomes a child of the root and so travels with it.
// It also joins OwnPlayerData, whose emptiness CheckForWinLoss takes as a loss.
SceneObject& GamePlayManager::AddOwnUnit(const PlayerControlData& entry) {
    const TransformData& pose = entry.TransformData;
    SceneObject& object = entry.Prefab.Instantiate(Root());
    object.SetLocalPosition(pose.position).SetRotation(pose.rotation).SetLocalScale(pose.scale);
    auto& unit = object.Get<Controller>();
    // The unit gets its entry before it is listed and given its weapon.
    unit.Initialized(entry);
    OwnPlayerData.emplace_back(unit);
    unit.SetWeapon();
    return object;
}

void GamePlayManager::RemoveZumbit() {
    if (!carController) return;
    // The car leaves the list before it is destroyed, so OwnPlayerData keeps no reference to a
    // dead unit. If it was the last one, the next CheckForWinLoss finds the list empty.
    std::erase(OwnPlayerData, Ref<Controller>(carController));
    carController->healthBarManager->Object().Destroy();
    carController->Object().Destroy();
    // Clearing the reference makes a second call return at once, and steering::SteerCar then skips
    // the car.
    carController = nullptr;
}

// Static entries appear with the road. This can run again whenever segments are added, since the
// flags keep an entry that lies within reach of several segments from spawning twice.
void GamePlayManager::SpawnStaticEnemies() {
    for (const auto& segment : activeSegments) {
        // The far end of the segment. There is no lower limit, so an entry that lies before the
        // segment is due as well.
        const float reach = segment->Object().Position().z + SegmentData::kLength;
        const auto isDue = [reach](const Schedule& entry) {
            return entry.type == ObstacleSpawnType::Static && entry.z <= reach;
        };
        SpawnEach(LevelData->AllEnemies, isDue, [this](const auto& entry) { SpawnEnemies(entry); });
        // Unlike timed ones, static obstacles and groups keep their template's rotation and scale.
        SpawnEach(LevelData->AllObstacle, isDue, [this](const auto& entry) {
            EnlistObstacle(entry.Prefab.Instantiate(*AllObstacles).SetPosition(entry.TransformData.position), entry);
        });
        SpawnEach(LevelData->AllBoosterData, isDue, [this](const LevelBoosterData& entry) {
            SceneObject& object = entry.prefab.Instantiate(*AllBoostersData).SetPosition(entry.transformData.position);
            allBoosterManager.emplace_back(object.Get<BoosterManager>())->Initialized(entry);
        });
    }
}

void GamePlayManager::SpawnDueEntries() {
    const auto isDue = [this](const Schedule& entry) {
        // The timer need not hit the time exactly: an entry set for 3 seconds appears on the first
        // call that finds 3 or more.
        return entry.type == ObstacleSpawnType::SpawnByTime && currentTimer >= entry.time;
    };
    SpawnEach(LevelData->AllEnemies, isDue, [this](const auto& entry) { SpawnEnemies(entry); });
    SpawnEach(LevelData->AllObstacle, isDue, [this](const auto& entry) { SpawnObstacles(entry); });
    SpawnEach(LevelData->AllBoosterData, isDue, [this](const auto& entry) { SpawnBoosters(entry, nullptr); });
}

// The list filled here decides the win in CheckForWinLoss, so an enemy must be added to it to
// count.
void GamePlayManager::SpawnEnemies(const PlayerControlData& Enemies) {
    auto& enemy = Place(Enemies.Prefab, Enemies.TransformData, *AllEnemies).Get<Enemy>();
    enemy.Initialized(Enemies);
    enemy.SetNavMeshData();
    allSpawnedEnemies.emplace_back(enemy);
}

void GamePlayManager::SpawnObstacles(const ObstacleControlData& obstacle) {
    EnlistObstacle(Place(obstacle.Prefab, obstacle.TransformData, *AllObstacles), obstacle);
}

// Static and timed obstacles both end here, already placed. A booster group that the obstacle
// carries becomes its child and is held by the obstacle, not by allBoosterManager.
void GamePlayManager::EnlistObstacle(SceneObject& object, const ObstacleControlData& entry) {
    auto& obstacle = object.Get<ObstacleController>();
    obstacle.Initialized(entry);
    allSpawnedObstacle.emplace_back(obstacle);
    if (entry.boosterData.prefab) obstacle.boosterManager = SpawnBoosters(entry.boosterData, &object);
}

// With no parent the group stands on its own under AllBoostersData and joins allBoosterManager.
// With one, the caller keeps the returned group.
BoosterManager& GamePlayManager::SpawnBoosters(const LevelBoosterData& booster, SceneObject* parent) {
    auto& group =
        Place(booster.prefab, booster.transformData, parent ? *parent : *AllBoostersData).Get<BoosterManager>();
    group.Initialized(booster);
    if (!parent) allBoosterManager.emplace_back(group);
    return group;
}

void GamePlayManager::GenareteCoinPrefab(const Controller& controller) {
    // The coins spread around the animated body, whose position can differ from that of the
    // controller's own object.
    const Vec3 origin = controller.controllerAnim->Object().Position();
    for (const Vec3& offset : CoinPattern(KillCoins(controller.controllerClass.controllerType))) {
        SpawnCoin(origin + offset);
    }
}

void GamePlayManager::SpawnCoin(Vec3 position) {
    CoinPrefab.Instantiate().SetPosition(position).Get<EnemyKillCoin>().StartCoinAnimation();
}

// The wall is built on the first call and only moved on later ones. It needs a living
// characterController, because its place is taken from him.
void GamePlayManager::AddBackwardBoundary() {
    if (!boundary) {
        boundary = SceneObject::Create("BackwardBoundary");
        boundary->layer = int(AllLayers::PlayerBoundary);
        auto& wall = boundary->Add<BoxCollider>();
        wall.size = kBoundarySize;
        // Raising the box by half its height, 5 of 10, puts its lower edge level with the object's
        // position.
        wall.center = kUp * (kBoundarySize.y / 2);
    }
    boundary->SetPosition(characterController->Object().Position() - kForward * kBoundaryGap);
}

} // namespace TavroZumbit
