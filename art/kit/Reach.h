#pragma once

#include "kit/Model.h"

namespace art {

/// Bends the two bones above `hand` so that it comes as near as it can to `target`, with the elbow pushed towards
/// `elbowDirection`. Both are in the model's space, so pose the rest of the body first.
void Reach(const Model& model, Pose& pose, int hand, Vec3 target, Vec3 elbowDirection);

} // namespace art
