/*
 * Converts points between world, view and reference screen coordinates, and builds the view and
 * projection matrices. Both directions of conversion share HalfView, which keeps them inverse to
 * each other, and carry the view depth in z. Enabled cameras are listed in order, and the one
 * enabled longest ago is the main one.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

struct LiveCameras {
    std::vector<Camera*> oldestFirst;
};

} // namespace

Camera* Camera::Main() {
    const auto& cameras = Use<LiveCameras>().oldestFirst;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    Use<LiveCameras>().oldestFirst.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<LiveCameras>().oldestFirst, this);
}

float Camera::Aspect() const {
    return kReferenceScreen.x / kReferenceScreen.y;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return ViewToScreen(Inverse(Object().Rotation()) * (point - Object().Position()));
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // Maps the screen from 0 to its full size onto -1 to 1, then scales by the half view at that
    // depth. In perspective, depth 0 gives the camera's own position whatever x and y are.
    const Vec2 offCentre = (Vec2(point) / kReferenceScreen * 2.0f - 1.0f) * HalfView(point.z);
    return Object().Position() + Object().Rotation() * Vec3(offCentre, point.z);
}

Vec3 Camera::DrawnToScreen(Vec3 drawnPoint) const {
    return ViewToScreen(DrawnView() * Vec4(drawnPoint, 1));
}

Mat4 Camera::DrawnView() const {
    const Mat4& pose = Object().DrawnMatrix();
    // Normalizing strips the object's scale, which leaves a pure rotation whose transpose is its
    // inverse.
    const glm::mat3 axes{Normalized(Vec3(pose[0])), Normalized(Vec3(pose[1])), Normalized(Vec3(pose[2]))};
    Mat4 view{glm::transpose(axes)};
    // A vector times a matrix equals the transposed matrix times the vector, so this is the
    // position rotated into view space and negated.
    view[3] = Vec4(-(Vec3(pose[3]) * axes), 1);
    return view;
}

Mat4 Camera::Projection() const {
    if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearClip, farClip);
    const Vec2 half = HalfView(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::HalfView(float distance) const {
    // A field of view of 90 degrees at distance 10 gives a half height of 10, as the tangent of 45
    // degrees is 1. An orthographic view ignores the distance.
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2));
}

Vec3 Camera::ViewToScreen(Vec3 point) const {
    const Vec2 half = HalfView(point.z);
    const Vec2 offCentre{Ratio(point.x, half.x), Ratio(point.y, half.y)};
    return {(offCentre + 1.0f) * 0.5f * kReferenceScreen, point.z};
}

} // namespace platform
