#pragma once
// Geometry in the game's conventions: left-handed axes, y up, +z forward, angles in degrees.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat; ///< Constructed as (w, x, y, z); the default is the identity.
using Mat4 = glm::mat4;
using Color = glm::vec4; ///< Red, green, blue and alpha from 0 to 1, as on the screen.

constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};

/// A rectangle by its lower left and upper right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// A colour from its 0xRRGGBB code.
inline Color Rgb(uint32_t code, float alpha = 1) {
    return {Vec3((code >> 16) & 0xFF, (code >> 8) & 0xFF, code & 0xFF) / 255.0f, alpha};
}

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike std::clamp, well defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// `part / whole`, or 0 when there is no whole.
constexpr float Ratio(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

/// Not clamped: `t` beyond 0..1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Moves `current` toward `target` like a critically damped spring; `velocity` carries its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float seconds);

/// The unit vector along `v`; the zero vector when `v` is 0.00001 long or shorter.
Vec3 Normalized(Vec3 v);
/// The unit quaternion along `q`; the identity for a zero quaternion.
Quat Normalized(Quat q);

/// Turns about z, then x, then y. Positive pitch (x) looks down.
Quat Euler(Vec3 degrees);
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward is `direction` with the world's up above it; the identity for a zero vector.
Quat LookRotation(Vec3 direction);
/// Both take the short way round and clamp `t` to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat Nlerp(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);

/// Scales, then rotates, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace platform
