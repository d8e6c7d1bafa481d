#pragma once

#include "platform/render/passes/GlObjects.h"
#include "platform/render/passes/SceneView.h"

namespace platform {

/// The shaders' inputs, by location. The last and those after it are a MeshInstance.
enum MeshAttribute : unsigned {
    kPositionAttribute,
    kNormalAttribute,
    kColorAttribute,
    kJointsAttribute,
    kWeightsAttribute,
    kFirstInstanceAttribute
};

enum class Skinning { None, OneJoint, FourJoints };
enum class Shading { DepthOnly, Lit, LitAndShadowed };

/// The shaders' uniform block, member for member.
struct SceneUniforms {
    explicit SceneUniforms(const SceneView& view);

    Mat4 worldToClip;
    Mat4 worldToShadowClip;
    Vec4 eye; ///< A point, or with w = 0 the direction in which an orthographic camera is.
    Vec4 toSun;
    Color sun;
    Color skyFill;
    Color groundFill;
    Color rim;
    Color fog;
    Vec4 fogPlane;  ///< Times a point: 0 where the fog starts, 1 where it is whole.
    Vec4 fadePlane; ///< The same for the fading of shadows.
    /// x: how far off its surface a point is looked up, so that it does not shade itself. y: half a texel of the map.
    Vec4 shadowOffsets;
};

/// One variant of the mesh shaders.
struct MeshProgram {
    MeshProgram(Skinning skinning, Shading shading);

    GlObject program;
    int jointRows; ///< The location of that uniform.
};

} // namespace platform
