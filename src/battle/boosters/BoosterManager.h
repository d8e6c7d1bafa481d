#pragma once

#include <vector>

#include "foundation/model/SpawnRecords.h"

namespace platform {
class BoxCollider;
class Collider;
} // namespace platform

namespace TavroZumbit {

class BoosterController;

/// A group of boosters: a row of gates of which one is taken, loose pick-ups, or the prize on an obstacle.
/// Its first booster decides which.
class BoosterManager final : public Component {
public:
    void Initialized(const LevelBoosterData& booster);
    /// Whether shots leave the group alone. Still known when the first booster is used up.
    bool IsStatic() const { return firstBooster.isStatic; }

    /// Applies the booster nearest to the lane of `playerCollider`.
    void ApplyBooster(const BoxCollider& playerCollider, const Collider& gate);
    void AddDamageValue(const BoxCollider& playerCollider, const Collider& gate, float value);
    /// Flies to the unit that it serves, and applies its first booster there.
    void BoosterMoveToPlayer();
    /// Shows the legs of a flight for a moment, to tune it.
    static void DrawPath(Vec3 startPosition, Vec3 midPoint, Vec3 endPosition, float t);

    std::vector<Ref<BoosterController>> boosterList;
    const BoosterParentData* boosterParentData = nullptr; ///< In the level asset, which outlives the scene.
    bool isTrigger = false;       ///< One of its static boosters has been taken, so no other can be.
    float distanceToTarget = 0;   ///< How far ahead of the moving root it is, along the road.
    Ref<BoxCollider> boxCollider; ///< The volume of a row of gates.

private:
    void OnFrame() override;

    void AddBooster(const EachBoosterData& entry);
    void FitRowVolume();
    void PerformAnimation();
    Routine JumpCoroutine(Vec3 startPos);
    void OnBoosterReached();

    BoosterData firstBooster;
    Ref<SceneObject> TargetObject;
    float elapsedTime = 0;
};

} // namespace TavroZumbit
