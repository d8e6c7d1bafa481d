/*
 * Checks one level against what play needs, and throws at the first field that fails. CheckLevel
 * is the way in: it tests the level's own numbers, then the road, then the units, obstacles and
 * boosters placed on it. A JsonPlace travels down with the data and grows by a member or an index
 * at each step, so that an error names the exact field. Assets and level entries have their places
 * looked up in AssetPlaces instead. Several checks guard the ones after them, by refusing an empty
 * list before its first element is read.
 */
#include "foundation/data/DataRules.h"
#include "foundation/data/Placement.h"

namespace TavroZumbit {
namespace {

// Measured along z. The road ends at the number of segments times this, so three segments reach z
// 300.
constexpr float kSegmentLength = 100;
/// Fewer would not cover the run-out after a win.
constexpr size_t kFewestRunningSegments = 3;
/// How far the joystick may take the group from a segment's centre.
constexpr float kJoystickReach = 23;
/// Any further back, and the group would start outside that reach.
constexpr float kEarliestJoystickTrigger = -19;
/// From the middle of the road, well past its edge. The navigation mesh is baked out to the side walls.
constexpr float kFarthestSideways = 50;

// For lists whose index is also the index in the file.
template <class T, class Check>
void CheckEach(const std::vector<T>& list, const JsonPlace& at, Check check) {
    for (size_t i = 0; i < list.size(); ++i) check(list[i], at[i]);
}

// For lists that a formation may have lengthened, where the two indices no longer agree. The
// lookup goes by address, so it must be given the very vector that was read: `at` throws for an
// entry of a copy.
template <class Entry, class Check>
void CheckEach(const std::vector<Entry>& entries, const AssetPlaces& places, Check check) {
    for (const Entry& entry : entries) check(entry, places.entries.at(&entry));
}

bool Runs(const LevelSagmentDataClass& entry) {
    return entry.eachSagmentData.gameModeType == GameModeType::ForwardMovement;
}

void CheckSideways(float x, const JsonPlace& at) {
    // The limit itself passes, on either side. The message spells the number out, so it must
    // change along with the constant; so must those for the joystick.
    at.Require(std::abs(x) <= kFarthestSideways, "lies more than 50 to the side of the road");
}

void CheckSegment(const EachSagmentData& segment, const JsonPlace& at) {
    RequireNegative(at / "startingTrigger", segment.startingTrigger);
    (at / "MaxValue").Require(segment.MaxValue > segment.MinValue, "must be above MinValue");
    // With MaxValue known to be above MinValue, these two keep the whole band near the road: -8 to
    // 8 passes, while -60 to 8 is rejected at MinValue.
    CheckSideways(segment.MinValue, at / "MinValue");
    CheckSideways(segment.MaxValue, at / "MaxValue");
    // Speeds are required by mode: horizontalSpeed in all but NoMovement, m_Speed in
    // ForwardMovement alone. Elsewhere a 0 is accepted.
    if (segment.gameModeType != GameModeType::NoMovement)
        RequirePositive(at / "horizontalSpeed", segment.horizontalSpeed);
    if (segment.gameModeType == GameModeType::ForwardMovement) RequirePositive(at / "m_Speed", segment.m_Speed);
    // Together with the check for a negative trigger, this leaves the values between -19 and 0,
    // both ends excluded: -18 passes and -19 does not.
    if (segment.gameModeType == GameModeType::JoystickMovement) {
        (at / "isAutoAim").Require(segment.isAutoAim, "must be set on a joystick segment");
        (at / "startingTrigger")
            .Require(segment.startingTrigger > kEarliestJoystickTrigger, "must be above -19 on a joystick segment");
    }
}

/// The level copies its opening segment's settings before the road has written the joystick's bounds into them.
void CheckOpeningSegment(const EachSagmentData& segment, const JsonPlace& at) {
    (at / "gameModeType")
        .Require(segment.gameModeType != GameModeType::NoMovement, "a level cannot open without movement");
    // Only a joystick opening has bounds to match. They can be compared exactly, since a float
    // holds 23 without rounding.
    if (segment.gameModeType != GameModeType::JoystickMovement) return;
    (at / "BottomValue").Require(segment.BottomValue == -kJoystickReach, "must be -23 on an opening joystick segment");
    (at / "TopValue").Require(segment.TopValue == kJoystickReach, "must be 23 on an opening joystick segment");
}

void CheckRoadSet(const SagmentDataScriptable& road, const JsonPlace& at) {
    RequireKind(at / "MainObject", road.MainObject, {"Roads/", "Arenas/"});
    // An empty list passes, but each piece that is listed must have its template.
    CheckEach(road.environmentObjects, at / "environmentObjects", [](const PrefabData& piece, const JsonPlace& here) {
        RequireKind(here / "prefabRef", piece.prefabRef, {"Scenery/"});
    });
}

void CheckRoad(const std::vector<LevelSagmentDataClass>& road, const JsonPlace& at, const AssetPlaces& places) {
    // Must come first, because the lines below read road[0] and road.back().
    RequireSome(at, road);
    CheckOpeningSegment(road[0].eachSagmentData, at[0] / "eachSagmentData");
    // The last segment is recognised by its address, which works because CheckEach passes on the
    // element itself and not a copy.
    CheckEach(road, at, [&](const LevelSagmentDataClass& entry, const JsonPlace& here) {
        (here / "eachSagmentData" / "gameModeType")
            .Require(Runs(entry) || &entry == &road.back(), "a segment that does not run forward must be the last");
        CheckSegment(entry.eachSagmentData, here / "eachSagmentData");
        RequireSet(here / "sagmentDataScriptable", entry.sagmentDataScriptable);
        // Uses the place of the road set rather than `here`, so that an error points into the file
        // where the set was written.
        CheckRoadSet(*entry.sagmentDataScriptable, places.Of(entry.sagmentDataScriptable));
    });
    // A road that ends in another mode may be shorter: a single joystick segment passes, while two
    // running ones do not.
    at.Require(!Runs(road.back()) || road.size() >= kFewestRunningSegments, "a running level needs at least three");
}

void CheckOnRoad(const LevelData& level, ObstacleSpawnType spawn, const TransformData& pose, const JsonPlace& at) {
    // Only a Static entry is held to the road's length. On three segments it may stand at z 300
    // but not at 301, while entries of other spawn types may have any z. The sideways limit holds
    // for them all.
    const bool appears =
        spawn != ObstacleSpawnType::Static || pose.position.z <= kSegmentLength * float(level.AllSagments.size());
    (at / "position").Require(appears, "lies beyond the road, and would never appear");
    CheckSideways(pose.position.x, at / "position");
}

void CheckOwnUnit(const PlayerControlData& unit, std::string_view kind, const JsonPlace& at) {
    RequireKind(at / "Prefab", unit.Prefab, {kind});
    (at / "controllerClass" / "isEnemy").Require(!unit.controllerClass.isEnemy, "must not be set on an own unit");
}

void CheckEnemy(const ControllerData& enemy, const JsonPlace& at, const AssetPlaces& places) {
    (at / "isEnemy").Require(enemy.isEnemy, "must be set on an enemy");
    RequirePositive(at / "TotalHealth", enemy.TotalHealth);
    RequireNotNegative(at / "moveSpeed", enemy.moveSpeed);
    RequireNotNegative(at / "stopFollowDistance", enemy.stopFollowDistance);
    RequireNotNegative(at / "_punchDamage", enemy._punchDamage);
    // An enemy may go unarmed, and the remaining rules are about the weapon.
    if (!enemy.weaponData) return;
    // The cast in the next check turns a negative weaponUpgrade into a huge number, so one
    // comparison guards both ends. With three steps, 0 to 2 pass, and -1 and 3 do not.
    CheckWeapon(enemy.weaponData, places);
    (at / "weaponUpgrade")
        .Require(size_t(enemy.weaponUpgrade) < enemy.weaponData->UpgradeData.size(), "its weapon has no such step");
}

void CheckBoosterGroup(const LevelBoosterData& group, const JsonPlace& at) {
    RequireKind(at / "prefab", group.prefab, {"Boosters/Group"});
    const JsonPlace list = at / "boosterParentData" / "listBooster";
    // CheckEntries and CheckGateRow rely on this when they read the first booster.
    RequireSome(list, group.boosterParentData.listBooster);
    CheckEach(group.boosterParentData.listBooster, list, [](const EachBoosterData& booster, const JsonPlace& here) {
        RequireKind(here / "prefab", booster.prefab, {"Boosters/Gate", "Boosters/PickUp", "Boosters/Prize"});
    });
}

/// A row of gates is touched through one volume, centred on its first gate, or on the road when there are two.
void CheckGateRow(const LevelBoosterData& row, const JsonPlace& at) {
    const auto& gates = row.boosterParentData.listBooster;
    (at / "transformData" / "position").Require(row.transformData.position.x == 0, "a row of gates stands at x 0");
    // LineUpBoosters puts two gates at -4.5 and 4.5, so neither marks the centre. Three stand at
    // -9, 0 and 9 with the middle one moved to the front, which makes the centre 0.
    const float centre = gates.size() == 2 ? 0 : gates[0].transformData.position.x;
    // Half the width between the outer gates: 4.5 for two, 9 for three. Had three been listed from
    // left to right, the centre would be -9, and the gate at 9 would lie 18 away and be rejected.
    const float reach = kBoosterSpacing * float(gates.size() - 1) / 2;
    CheckEach(gates, at / "boosterParentData" / "listBooster", [&](const EachBoosterData& gate, const JsonPlace& here) {
        (here / "boosterData" / "ImageObject")
            .Require(!gate.boosterData.ImageObject,
                     "a static booster with a model works only when an obstacle carries it");
        (here / "transformData" / "position")
            .Require(std::abs(gate.transformData.position.x - centre) <= reach,
                     "gates stand 9 apart: a pair about x 0, and of three the middle one first");
    });
}

void CheckEntries(const LevelData& level, const JsonPlace& at, const AssetPlaces& places) {
    CheckOwnUnit(level.OwnPlayer, "Heroes/Tavro", at / "OwnPlayer");
    // The car is optional: without a Prefab, its other fields are not looked at.
    if (level.OwnCar.Prefab) CheckOwnUnit(level.OwnCar, "Heroes/Zumbit", at / "OwnCar");

    CheckEach(level.AllEnemies, places, [&](const PlayerControlData& enemy, const JsonPlace& here) {
        RequireKind(here / "Prefab", enemy.Prefab, {"Robots/", "Bosses/"});
        CheckOnRoad(level, enemy.controllerClass.obstacleType, enemy.TransformData, here / "TransformData");
        CheckEnemy(enemy.controllerClass, here / "controllerClass", places);
    });
    CheckEach(level.AllObstacle, places, [&](const ObstacleControlData& obstacle, const JsonPlace& here) {
        RequireKind(here / "Prefab", obstacle.Prefab, {"Obstacles/"});
        CheckOnRoad(level, obstacle.obstcleData.obstacleSpawnType, obstacle.TransformData, here / "TransformData");
        RequirePositive(here / "obstcleData" / "HP", obstacle.obstcleData.HP);
        // Boosters that an obstacle carries are spared the gate row rules and the check against
        // the road.
        if (obstacle.boosterData.prefab) CheckBoosterGroup(obstacle.boosterData, here / "boosterData");
    });
    CheckEach(level.AllBoosterData, places, [&](const LevelBoosterData& group, const JsonPlace& here) {
        CheckBoosterGroup(group, here);
        CheckOnRoad(level, group.boosterParentData.spawnType, group.transformData, here / "transformData");
        // The first booster decides for the whole group. Reading it needs the check for an empty
        // list, made in CheckBoosterGroup above.
        if (group.boosterParentData.listBooster[0].boosterData.isStatic) CheckGateRow(group, here);
    });
}

} // namespace

void CheckLevel(const Asset<LevelData>& asset, const AssetPlaces& places) {
    const LevelData& level = *asset;
    const JsonPlace& at = places.Of(asset);
    // A KillBoss level must have an enemy, of whatever kind, and its WinDistance is not checked.
    // Any other type needs a WinDistance above 0.
    if (level.LevelWinType == LevelWinType::KillBoss) {
        RequireSome(at / "AllEnemies", level.AllEnemies);
    } else {
        RequirePositive(at / "WinDistance", level.WinDistance);
    }
    RequireNotNegative(at / "cardValue", level.cardValue);
    RequireNotNegative(at / "CoinAmount", level.CoinAmount);
    RequireNotNegative(at / "CameraAnimationTime", level.CameraAnimationTime);
    // Signs matter here: this threshold and AttackRangeOfTargetbackward must be below 0,
    // AttackRangeOfTarget above it, and a plain 0 is refused for all three.
    RequireNegative(at / "AutoKillEnemyThreshhold", level.AutoKillEnemyThreshhold);
    RequirePositive(at / "AttackRangeOfTarget", level.AttackRangeOfTarget);
    RequireNegative(at / "AttackRangeOfTargetbackward", level.AttackRangeOfTargetbackward);
    (at / "ControllerTransformData" / "position")
        .Require(level.ControllerTransformData.position == Vec3(), "must be the origin");

    CheckRoad(level.AllSagments, at / "AllSagments", places);
    CheckEntries(level, at, places);
}

} // namespace TavroZumbit
