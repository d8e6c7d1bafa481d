#pragma once

#include "foundation/objects/Singleton.h"
#include "platform/physics/ContactListener.h"

namespace platform {
class NavObstacle;
}

namespace TavroZumbit {

/// The one trigger volume of the heroes' group. It starts each segment's movement mode and collects boosters.
class BoosterTriggerDetector final : public Singleton<BoosterTriggerDetector>, public ContactListener {
public:
    /// Fits the volume to the units that are left. With `isFromDead`, a lone unit's is off centre, as the unit is.
    void SetColliderSize(bool isFromDead);

    Ref<platform::BoxCollider> BoxCollider;
    Ref<NavObstacle> mNavMeshObstacle;       ///< Keeps enemies out of the volume.
    Ref<SceneObject> LeftRightObjectBoundry; ///< Shown while the group only moves sideways.

private:
    void OnTriggerEnter(Collider& other) override;

    void EnterSegment(const SceneObject& start);
    void CollectBooster(const Collider& volume);

    Vec3 size{4, 8, 4};
    Vec3 center{1.75f, 4, 0};
};

} // namespace TavroZumbit
