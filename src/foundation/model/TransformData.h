#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

/// A stored pose.
struct TransformData {
    TransformData() = default;
    TransformData(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1))
        : position(position), rotation(rotation), scale(scale) {}
    /// Captures the world position, the world rotation and the local scale.
    explicit TransformData(const SceneObject& transform)
        : TransformData(transform.Position(), transform.Rotation(), transform.LocalScale()) {}

    /// Applies all three as local values.
    void SetTransformData(SceneObject& transform) const {
        transform.SetLocalPosition(position).SetLocalRotation(rotation).SetLocalScale(scale);
    }

    Vec3 position;
    Quat rotation{0, 0, 0, 0}; ///< The zero quaternion stands for no rotation.
    Vec3 scale{1};
};

} // namespace TavroZumbit
