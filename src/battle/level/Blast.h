#pragma once

#include "foundation/model/TransformData.h"
#include "platform/scene/Template.h"

namespace TavroZumbit {

/// Sets off `effect`, if there is one, at `origin` plus the pose's position, with the pose's rotation and scale.
inline void SpawnBlast(const Template& effect, Vec3 origin, const TransformData& pose) {
    if (effect) effect.Instantiate(origin + pose.position, pose.rotation).SetLocalScale(pose.scale);
}

} // namespace TavroZumbit
