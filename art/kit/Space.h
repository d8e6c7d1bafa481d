#pragma once

#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// The kit works in the game's space: x right, y up, z forward. Angles are in degrees.
namespace art {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTau = 2 * kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Turns about z, then x, then y. Positive x tips the top forward, positive y turns the front to the right and
/// positive z tips the top to the left.
glm::quat Euler(Vec3 degrees);

/// The shortest turn that takes one direction to another.
glm::quat TurnBetween(Vec3 from, Vec3 to);

/// The point of the unit circle that lies `turns` of the way round from +x towards +y.
Vec2 OnCircle(float turns);

} // namespace art
