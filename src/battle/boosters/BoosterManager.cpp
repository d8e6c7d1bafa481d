/*
 * Spawns a group of boosters from level data, moves it if it is movable and removes it once it is
 * left behind. Initialized has to come first: frames do nothing without its data, and its copy of
 * the first booster selects the collider setup and the flight's target. Contact takes the
 * available booster nearest in x, whereas a prize flies to its target in a coroutine and then
 * applies the first booster.
 */
#include "battle/boosters/BoosterManager.h"

#include "battle/boosters/BoosterController.h"
#include "battle/level/DebugLine.h"
#include "battle/level/GamePlayManager.h"
#include "battle/units/CarController.h"
#include "battle/units/Player.h"
#include "foundation/StaticData.h"
#include "platform/physics/Collider.h"

namespace TavroZumbit {
namespace {

constexpr float kLaneWidth = 9;
constexpr float kRowHeight = 6;

bool IsAvailable(const Ref<BoosterController>& booster) {
    return booster && !booster->isTrigger;
}

template <class Unit>
SceneObject* ObjectOf(const Ref<Unit>& unit) {
    return unit ? &unit->Object() : nullptr;
}

} // namespace

void BoosterManager::Initialized(const LevelBoosterData& booster) {
    boosterParentData = &booster.boosterParentData;
    // Emptying the list first allows a repeated call: the earlier boosters are destroyed and the
    // new ones start again at index 0.
    for (const auto& old : std::exchange(boosterList, {})) {
        if (old) old->Object().Destroy();
    }
    for (const EachBoosterData& entry : boosterParentData->listBooster) AddBooster(entry);
    // The level data must list at least one booster, because at(0) throws on an empty list.
    firstBooster = boosterList.at(0)->boosterData;

    // A static first booster with an image gets neither the row volume nor its own trigger.
    const bool isRowOfGates = firstBooster.isStatic && !firstBooster.ImageObject;
    if (isRowOfGates) FitRowVolume();
    boxCollider->SetEnabled(isRowOfGates);
}

void BoosterManager::AddBooster(const EachBoosterData& entry) {
    const TransformData& pose = entry.transformData;
    SceneObject& object = entry.prefab.Instantiate(pose.position, pose.rotation, &Object()).SetLocalScale(pose.scale);
    auto& booster = object.Get<BoosterController>();
    // AddDamageValue alters BoosterValue, so the booster works on a clone and the level data keeps
    // its starting value.
    booster.boosterData = StaticData::CloneClass(entry.boosterData);
    if (booster.boxCollider) booster.boxCollider->SetEnabled(!booster.boosterData.isStatic);
    boosterList.emplace_back(booster);
}

void BoosterManager::FitRowVolume() {
    const size_t lanes = boosterList.size();
    boxCollider->size = {kLaneWidth * float(lanes), kRowHeight, 1};
    // Two gates give a box 18 wide around x 0, from -9 to 9; a single gate gives one 9 wide around
    // its own x. Half the height as centre puts the bottom of the box at 0.
    boxCollider->center = {lanes == 2 ? 0 : boosterList.front()->Object().Position().x, kRowHeight / 2, 0};
}

void BoosterManager::OnFrame() {
    GamePlayManager& level = *GamePlayManager::instance;
    if (!level.IsPlaying() || !boosterParentData) return;
    if (boosterParentData->isMovable) {
        const float distance = boosterParentData->MoveSpeed * GameClock().delta;
        Object().SetPosition(Object().Position() - Object().Forward() * distance);
    }
    // Turns negative once the root has passed: a group at z 30 with the root at z 50 gives -20.
    distanceToTarget = Object().Position().z - level.Root().Position().z;
    if (!level.IsLeftBehind(distanceToTarget)) return;
    // Leaves the level's list before being destroyed, so the list keeps no reference to it.
    std::erase(level.allBoosterManager, Ref<BoosterManager>(this));
    Object().Destroy();
}

void BoosterManager::ApplyBooster(const BoxCollider& playerCollider, const Collider& /*gate*/) {
    const float lane = playerCollider.WorldBounds().Center().x;
    const auto offLane = [lane](const BoosterController& booster) {
        return std::abs(booster.Object().Position().x - lane);
    };
    BoosterController* nearest = nullptr;
    for (const auto& booster : boosterList) {
        // The strict comparison lets the earlier booster win a tie. With gates at x -4.5 and 4.5,
        // a player at x 1 is 5.5 and 3.5 away and takes the second; at x 0 the first is taken.
        if (IsAvailable(booster) && (!nearest || offLane(*booster) < offLane(*nearest))) nearest = booster.Get();
    }
    if (nearest) nearest->ApplyBooster();
}

void BoosterManager::AddDamageValue(const BoxCollider& playerCollider, const Collider& gate, float /*value*/) {
    ApplyBooster(playerCollider, gate);
}

void BoosterManager::BoosterMoveToPlayer() {
    const GamePlayManager& level = *GamePlayManager::instance;
    switch (firstBooster.BoosterType) {
        case BoosterType::CarHP: TargetObject = ObjectOf(level.carController); break;
        case BoosterType::PlayerHP: TargetObject = ObjectOf(level.characterController); break;
        default: TargetObject = level.Root();
    }
    // Without a car, a CarHP prize has no target, so it skips the flight and is applied at once.
    if (TargetObject) return PerformAnimation();
    OnBoosterReached();
}

void BoosterManager::PerformAnimation() {
    // Detached first, so that the old parent's movement no longer carries the group during its
    // flight.
    Object().SetParent(nullptr);
    StartRoutine(JumpCoroutine(Object().Position()));
}

Routine BoosterManager::JumpCoroutine(Vec3 startPos) {
    while (elapsedTime < StaticData::ObstacleBoosterReachTime && TargetObject) {
        const float t = elapsedTime / StaticData::ObstacleBoosterReachTime;
        // Read anew each frame, so the curve bends toward a target that keeps moving.
        const Vec3 end = TargetObject->Position();
        const Vec3 mid = (startPos + end) / 2.0f + kUp * StaticData::ObstacleBoosterJumpHeight;
        // Rises from 0 to 1 at half time and falls back: t 0.25 gives 0.5, t 0.5 gives 1 and t 1
        // gives 0.
        const float swell = 1 - std::abs(2 * t - 1);
        Object().SetPosition(StaticData::CalculateParabolicPosition(startPos, mid, end, t));
        Object().SetLocalScale(Vec3(1) + StaticData::ObstacleBoosterScale * swell);
        elapsedTime += GameClock().delta;
        co_await NextFrame{};
    }
    // The last step rarely lands exactly on t 1, so the leftover swell is cleared here. A target
    // lost in mid-flight also ends up here, and the booster is still applied.
    Object().SetLocalScale(1);
    TargetObject = nullptr;
    OnBoosterReached();
}

void BoosterManager::OnBoosterReached() {
    if (IsAvailable(boosterList.front())) boosterList.front()->ApplyBooster();
}

void BoosterManager::DrawPath(Vec3 startPosition, Vec3 midPoint, Vec3 endPosition, float t) {
    DrawDebugLine(startPosition, midPoint, kDebugRed);
    DrawDebugLine(midPoint, endPosition, kDebugRed);
    DrawDebugLine(startPosition, StaticData::CalculateParabolicPosition(startPosition, midPoint, endPosition, t),
                  kDebugGreen);
}

} // namespace TavroZumbit
