/*
 * Turns angles and directions into quaternions, and a share of a full turn into a point on the
 * unit circle.
 */
#include "kit/Space.h"

#include <cmath>

namespace art {

glm::quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

glm::quat TurnBetween(Vec3 from, Vec3 to) {
    // Lengths are divided out, so neither vector may be zero.
    return glm::normalize(glm::quat(glm::normalize(from), glm::normalize(to)));
}

Vec2 OnCircle(float turns) {
    return {std::cos(turns * kTau), std::sin(turns * kTau)};
}

} // namespace art
