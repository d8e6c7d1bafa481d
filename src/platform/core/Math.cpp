/*
 * Converts between angles, directions, quaternions and matrices, and eases values over time. Euler
 * and EulerAngles are a pair: the second reads matrix entries that follow from the first's order
 * of turns, so neither can change alone. The blends end in Normalized, which gives the identity
 * instead of dividing by a length near zero.
 */
#include "platform/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace platform {
namespace {

constexpr float kShortestDirection = 1e-5f;
/// The sine of a pitch so steep that yaw and roll can no longer be told apart.
constexpr float kPoleSine = 0.999999f;

float WrapTurn(float degrees) {
    // Expects -180 to 180: -90 becomes 270. A tiny negative angle rounds to 360 when added, so the
    // next line turns that into 0.
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    return wrapped >= 360 ? 0 : wrapped;
}

} // namespace

// Solves the spring exactly for a fixed target, so frame length hardly matters. From 0 to 10 at
// rest, with smoothSeconds 1 and seconds 0.5, decay is 0.368 and the result 2.64.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float seconds) {
    const float rate = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-rate * seconds);
    const float offset = current - target;
    const float drift = (velocity + rate * offset) * seconds;
    velocity = (velocity - rate * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : Vec3{};
}

Quat Normalized(Quat q) {
    const float length = glm::length(q);
    return length > kShortestDirection ? q / length : Quat{};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), axis);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    // Rounding can carry the sine just past 1, where asin gives NaN.
    const float sinPitch = Clamp(-axes[2].y, -1, 1);
    // Looking straight up or down, the forward axis has no usable x and z. Yaw then comes from the
    // right axis and takes in the roll, which is reported as 0.
    const bool atPole = std::abs(sinPitch) > kPoleSine;
    const float yaw = atPole ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = atPole ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {WrapTurn(Degrees(std::asin(sinPitch))), WrapTurn(Degrees(yaw)), WrapTurn(Degrees(roll))};
}

Quat LookRotation(Vec3 direction) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3{}) return {};
    // Positive pitch looks down, hence the minus: (0, -1, 0) gives a pitch of 90 degrees.
    return glm::angleAxis(std::atan2(forward.x, forward.z), kUp) *
           glm::angleAxis(std::asin(Clamp(-forward.y, -1, 1)), kRight);
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat Nlerp(Quat from, Quat to, float t) {
    // q and -q are the same rotation; the nearer one gives the short way round.
    const Quat near = glm::dot(from, to) < 0 ? -to : to;
    return Normalized(Lerp(from, near, Clamp01(t)));
}

Quat Inverse(Quat rotation) {
    // Equals the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace platform
