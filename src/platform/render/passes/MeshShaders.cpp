// The toy look, written for a software driver: colours stay as on the screen throughout, and the fragment shader only
// shapes the sun's ramp, looks up the shadow and adds the fog.

#include "platform/render/passes/MeshShaders.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace platform {
namespace {

// In texels, so the lift grows as the map gets coarser: with texels of 0.1 units a point is looked
// up 0.18 off its surface.
constexpr float kShadowLiftTexels = 1.8f;

// Both stages start with this, VARYING becoming `out` in one and `in` in the other. The block
// holds only mat4 and vec4, which std140 packs without gaps, so SceneUniforms can be copied in as
// it is; a change of order here has to be made there too.
constexpr const char* kCommon = R"(
layout(std140) uniform Scene {
    mat4 worldToClip, worldToShadowClip;
    vec4 eye, toSun, sun, skyFill, groundFill, rim, fog, fogPlane, fadePlane, shadowOffsets;
};
#if LIT
VARYING vec4 shadeAndFog;  // The colour without the sun.
VARYING vec4 sunAndFacing; // What full sun adds, and the cosine of its angle.
#endif
#if SHADOWED
VARYING vec4 shadowPointAndFade;
#endif
)";

// A matrix comes as three rows with the translation in w, hence the vector on the left of the
// product. Joints replace the instance's rows rather than add to them, so they must already lead
// to world space. `bounce` is added to the shade and taken from the sun, so in full sun it cancels
// out: a surface of (1, 0.5, 0.5) has a bounce of about (0.06, -0.13, -0.13), seen only where sun
// is missing.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colorAndSelfLit;
layout(location = 3) in vec4 joints;
layout(location = 4) in vec4 weights;
layout(location = 5) in mat3x4 instanceRows;
layout(location = 8) in vec4 tintAndRim;
layout(location = 9) in vec4 emissionAndFog;

#if INFLUENCES > 0
uniform vec4 jointRows[3 * MOST_JOINTS];
mat3x4 Joint(float joint) {
    int row = 3 * int(joint);
    return mat3x4(jointRows[row], jointRows[row + 1], jointRows[row + 2]);
}
#endif

void main() {
#if INFLUENCES == 0
    mat3x4 rows = instanceRows;
#elif INFLUENCES == 1
    mat3x4 rows = Joint(joints.x);
#else
    mat3x4 rows = Joint(joints.x) * weights.x + Joint(joints.y) * weights.y + Joint(joints.z) * weights.z +
                  Joint(joints.w) * weights.w;
#endif
    vec4 world = vec4(vec4(position, 1.0) * rows, 1.0);

#if LIT
    gl_Position = worldToClip * world;
    vec3 outward = vec4(normal, 0.0) * rows;
    outward *= inversesqrt(dot(outward, outward) + 1e-12);
    vec3 surface = colorAndSelfLit.rgb * tintAndRim.rgb;
    float lit = 1.0 - colorAndSelfLit.a;

    vec3 fill = mix(groundFill.rgb, skyFill.rgb, outward.y * 0.5 + 0.5);
    float edge = 1.0 - max(dot(outward, normalize(eye.xyz - world.xyz * eye.w)), 0.0);
    vec3 rimLight = rim.rgb * (surface * 0.6 + 0.4) * (edge * edge * edge * tintAndRim.a);
    // Out of the sun a colour deepens rather than greys, as if lit by its own bounce. The sun makes up the difference.
    vec3 bounce = (surface - max(surface.r, max(surface.g, surface.b)) * 0.85) * 0.38;
    vec3 shade = mix(surface, surface * (fill + bounce) + rimLight, lit) + emissionAndFog.rgb;
    shadeAndFog = vec4(shade, dot(fogPlane, world) * emissionAndFog.a);
    sunAndFacing = vec4(surface * (sun.rgb - bounce) * lit, dot(outward, toSun.xyz));
#else
    gl_Position = worldToShadowClip * world;
#endif

#if SHADOWED
    vec4 lifted = vec4(world.xyz + outward * shadowOffsets.x, 1.0);
    shadowPointAndFade = vec4((worldToShadowClip * lifted).xyz * 0.5 + 0.5, dot(fadePlane, world));
#endif
}
)";

// The first band is full at a cosine of 0.18, the second runs from 0.34 to 0.55, and between them
// the share rests at 0.55. The fade is the clamp's input and the shadow its lower bound: in full
// shadow, a fade of -1 leaves 0.15 of the sun, 0.5 leaves half, and 1 or more leaves it whole.
constexpr const char* kFragment = R"(
const float kSunInShadow = 0.15;
uniform highp sampler2DShadow shadowMap;
out vec4 pixel;

void main() {
#if LIT
    // Two soft bands: half light past the terminator, full light where the sun falls squarely.
    float facing = sunAndFacing.a;
    float sunShare = clamp(facing * 3.0, 0.0, 0.55) + clamp(facing * 2.2 - 0.75, 0.0, 0.45);
#if SHADOWED
    // Two filtered samples on a diagonal hide the map's steps nearly as well as four.
    vec3 point = shadowPointAndFade.xyz;
    vec3 aside = vec3(shadowOffsets.yy, 0.0);
    float open = (texture(shadowMap, point + aside) + texture(shadowMap, point - aside)) * 0.5;
    sunShare *= clamp(shadowPointAndFade.a, mix(kSunInShadow, 1.0, open), 1.0);
#endif
    vec3 color = shadeAndFog.rgb + sunAndFacing.rgb * sunShare;
    pixel = vec4(mix(color, fog.rgb, clamp(shadeAndFog.a, 0.0, 1.0)), 1.0);
#endif
}
)";

// Both stages need the same switches, or their varyings would not match. SHADOWED implies LIT, on
// which the vertex shader depends for `outward`. The GLSL goes in as arguments, so fmt does not
// read its braces as fields.
std::string Source(const char* stage, const char* varying, Skinning skinning, Shading shading) {
    constexpr int kInfluences[] = {0, 1, 4};
    return fmt::format(
        "#define VARYING {}\n#define INFLUENCES {}\n#define MOST_JOINTS {}\n#define LIT {:d}\n#define SHADOWED "
        "{:d}\n{}{}",
        varying, kInfluences[int(skinning)], kMostJoints, shading != Shading::DepthOnly,
        shading == Shading::LitAndShadowed, kCommon, stage);
}

/// Times a point, it rises from 0 to 1 between two distances in front of the camera.
Vec4 Ramp(const SceneView& view, float start, float end) {
    // From 20 to 60, a point 40 ahead gives (40 - 20) / 40 = 0.5. Nearer points fall below 0 and
    // farther ones exceed 1, so the shaders clamp.
    return Vec4(view.forward, -glm::dot(view.forward, view.eye) - start) * Ratio(1, end - start);
}

} // namespace

// With w = 0 the vertex shader's `eye.xyz - world.xyz * eye.w` drops the position, giving one view
// direction for the whole orthographic picture.
SceneUniforms::SceneUniforms(const SceneView& view)
    : worldToClip(view.worldToClip),
      eye(view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.eye, 1)),
      toSun(-Normalized(view.atmosphere.sunDirection), 0),
      sun(view.atmosphere.sun),
      skyFill(view.atmosphere.skyFill),
      groundFill(view.atmosphere.groundFill),
      rim(view.atmosphere.rim),
      fog(view.atmosphere.fog),
      fogPlane(Ramp(view, view.atmosphere.fogStart, view.atmosphere.fogEnd)) {
    // What follows is read only by the depth-only and shadowed variants.
    if (!view.shadows) return;
    worldToShadowClip = view.shadows->worldToClip;
    fadePlane = Ramp(view, view.shadows->fadeStart, view.shadows->fadeEnd);
    // The lift is in world units, the half texel in the map's 0 to 1 coordinates: 0.5 / 1024 for
    // 1024 texels.
    shadowOffsets = {view.shadows->texelSize * kShadowLiftTexels, 0.5f / float(view.shadows->texels), 0, 0};
}

// `program` is declared before `jointRows` and so is ready for the query. Without skinning the
// uniform does not exist and the location is -1.
MeshProgram::MeshProgram(Skinning skinning, Shading shading)
    : program(LinkProgram(Source(kVertex, "out", skinning, shading), Source(kFragment, "in", skinning, shading))),
      jointRows(glGetUniformLocation(program, "jointRows")) {}

} // namespace platform
