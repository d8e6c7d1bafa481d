#pragma once

#include <array>
#include <optional>

#include "platform/render/Lighting.h"
#include "platform/render/ModelData.h"

namespace platform {

class Camera;

/// What a projection can see.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// It may also say yes for a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes; ///< Facing inward.
};

/// The square of ground that has shadows. Points are cast onto it along the sun's rays, so its texels are as fine
/// under a low sun as under a high one, and the depth of a point is simply its height.
struct ShadowArea {
    Mat4 worldToClip;
    int texels; ///< Along a side.
    float texelSize;
    float fadeStart; ///< Distance in front of the camera.
    float fadeEnd;
};

/// Everything that the meshes of one picture are seen with.
struct SceneView {
    Mat4 worldToClip{1};
    Vec3 eye;
    Vec3 forward = kForward;
    bool orthographic = false;
    Atmosphere atmosphere;
    std::optional<ShadowArea> shadows;

    /// Through `camera`, in the scene's lighting.
    static SceneView Through(const Camera& camera);
    /// The reference screen in pixels, seen along +z in a studio light.
    static SceneView Screen();

    /// How far in front of the camera the nearest corner of `box` is.
    float NearestDistance(const Bounds& box) const;
};

} // namespace platform
