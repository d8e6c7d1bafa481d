#pragma once
// The volumes that have contacts and answer rays and overlaps. A collider is on its object's layer and follows its
// pose and scale; every field may be changed at any time. SetEnabled(false) takes it out of the world.

#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

namespace platform {

class Collider : public Component {
public:
    Vec3 center; ///< In the object's space, like every size.
    bool isTrigger = false;

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }
    /// The point of the volume nearest to `point`, which is `point` itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }

private:
    void OnEnable() final;
    void OnDisable() final;

    uint32_t slot = 0; ///< Its place in the physics world while it is live.
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    Shape WorldShape() const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;
};

enum class Axis { X, Y, Z };

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2; ///< From tip to tip.
    Axis axis = Axis::Y;

    Shape WorldShape() const override;
};

} // namespace platform
