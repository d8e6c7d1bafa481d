#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

/// Looks along its object's forward axis. A screen point is in reference pixels, y up, and its z is the distance in
/// front of the camera.
class Camera final : public Component {
public:
    /// The camera that the picture is drawn through: the oldest live one. Null if there is none.
    static Camera* Main();

    bool orthographic = false;
    float fieldOfView = 60;     ///< Vertical, in degrees.
    float orthographicSize = 5; ///< Half the view's height.
    float nearClip = 1;
    float farClip = 400;
    Color background = kBlack; ///< Shown where the scene has no Lighting, and so no sky.

    /// Width over height. The window keeps it, with bars if need be.
    float Aspect() const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Where `drawnPoint`, such as an object's DrawnPosition, appears in this frame's picture.
    Vec3 DrawnToScreen(Vec3 drawnPoint) const;

    /// From the world to the camera's own space, as drawn in this frame.
    Mat4 DrawnView() const;
    /// From the camera's own space to clip space.
    Mat4 Projection() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of what is seen `distance` away.
    Vec2 HalfView(float distance) const;
    Vec3 ViewToScreen(Vec3 point) const;
};

} // namespace platform
