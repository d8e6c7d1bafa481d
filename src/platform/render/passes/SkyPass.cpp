/*
 * Draws a dome of coloured rings around the camera without any vertex buffer: the vertex shader
 * works out each corner from gl_VertexID. Draw supplies the matrix and four ring colours, and
 * relies on the depth test being on already, so that nearer meshes keep their pixels.
 */
#include "platform/render/passes/SkyPass.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace platform {
namespace {

constexpr int kSectors = 32;
constexpr int kBands = 3;
// Vertex 200 is corner 2 of quad 33, which is sector 1 of band 1, so it lies at 22.5 degrees
// around and 10 up.
constexpr int kQuadCorners = 6;

// The play camera sees only eight degrees above the horizon, so the gradient is over by ten.
constexpr const char* kVertex = R"(
const float kRingDegrees[4] = float[](-5.0, -1.0, 10.0, 90.0);
const ivec2 kCorners[6] = ivec2[](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
uniform mat4 worldToClip;
uniform vec4 ringColors[4];
out vec3 color;

void main() {
    int quad = gl_VertexID / 6;
    ivec2 corner = ivec2(quad % kSectors, quad / kSectors) + kCorners[gl_VertexID % 6];
    float around = radians(360.0) * float(corner.x % kSectors) / float(kSectors);
    float up = radians(kRingDegrees[corner.y]);
    vec4 clip = worldToClip * vec4(cos(up) * sin(around), sin(up), cos(up) * cos(around), 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.99999, clip.w);
    color = ringColors[corner.y].rgb;
}
)";

constexpr const char* kFragment = R"(
in vec3 color;
out vec4 pixel;
void main() { pixel = vec4(color, 1.0); }
)";

} // namespace

SkyPass::SkyPass() : program(LinkProgram(fmt::format("const int kSectors = {};{}", kSectors, kVertex), kFragment)) {}

void SkyPass::Draw(const SceneView& view) const {
    const Atmosphere& air = view.atmosphere;
    // One colour per entry of the shader's kRingDegrees, from the lowest up.
    const Color rings[kBands + 1] = {air.fog, air.skyHorizon, air.skyTop, air.skyTop};
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "worldToClip"), 1, false, &view.worldToClip[0].x);
    glUniform4fv(glGetUniformLocation(program, "ringColors"), kBands + 1, &rings[0].x);
    // The dome is seen from inside. MeshPass::Prepare turns culling on again.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(array);
    glDrawArrays(GL_TRIANGLES, 0, kSectors * kBands * kQuadCorners);
    glBindVertexArray(0);
    // Left off, this would also keep later depth clears from working.
    glDepthMask(GL_TRUE);
}

} // namespace platform
