/*
 * Copies the meshes of the current scene to GL once, grouped into instanced batches, and redraws
 * them in two passes: depth into the shadow map, then a lit pass that reads it. Camera, light and
 * places are fixed when a BareDraw is built, so later movement does not show. CompareWithBare
 * times the real frame and this drawing by turns, and fails if their triangle counts drift apart.
 */
#include "BareDraw.h"

#include <map>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "Bench.h"
#include "platform/render/Camera.h"

namespace bench {

using namespace platform;

namespace {

// Each column of `rows` holds one row of the world matrix, so the vector stands on the left. A
// mat3x4 takes three attribute locations, here 3 to 5, which Batch fills.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in mat3x4 rows;
uniform mat4 toShadowClip;
void main() { gl_Position = toShadowClip * vec4(vec4(position, 1.0) * rows, 1.0); }
)";

// Light falls from 1.0 on a normal that points up to 0.4 on one that points down. The shadow point
// goes from -1..1 to 0..1, with 0.002 taken off its depth so that a surface does not shadow
// itself. It is not divided by w, so toShadowClip must keep w at 1.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
layout(location = 3) in mat3x4 rows;
uniform mat4 toClip, toShadowClip;
out vec3 litColor, shadowPoint;
void main() {
    vec4 world = vec4(vec4(position, 1.0) * rows, 1.0);
    gl_Position = toClip * world;
    litColor = color * (0.7 + 0.3 * normal.y);
    shadowPoint = (toShadowClip * world).xyz * 0.5 + vec3(0.5, 0.5, 0.498);
}
)";

// The lookup gives 0 in full shadow and 1 in full light, so shadow leaves 60% of the colour. GLSL
// ES has no default precision for this kind of sampler.
constexpr const char* kLitFragment = R"(
uniform highp sampler2DShadow shadowMap;
in vec3 litColor, shadowPoint;
out vec4 pixel;
void main() { pixel = vec4(litColor * (0.6 + 0.4 * texture(shadowMap, shadowPoint)), 1.0); }
)";

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& contents) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(contents.size() * sizeof(T)), contents.data(), GL_STATIC_DRAW);
}

// Reads from whichever buffer is bound to GL_ARRAY_BUFFER, so it must follow that buffer's Upload.
// Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
void Describe(GLuint location, int numbers, GLenum type, int stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes a buffer offset as a pointer.
    glVertexAttribPointer(location, numbers, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

void SetMatrix(GLuint program, const char* name, const Mat4& matrix) {
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, false, &matrix[0].x);
}

} // namespace

// `view` must stay declared before `shadowMap`, whose size comes from it. A scene without shadows
// throws here, before the unchecked uses below.
BareDraw::BareDraw(PixelSize size)
    : view(SceneView::Through(*Camera::Main())),
      shadowMap(RenderTarget::Kind::ShadowTexture, PixelSize(view.shadows.value().texels)),
      samples(RenderTarget::Kind::Multisampled, size),
      picture(RenderTarget::Kind::ColorTexture, size),
      depthProgram(LinkProgram(kDepthVertex, "void main() {}")),
      litProgram(LinkProgram(kLitVertex, kLitFragment)) {
    SetMatrix(depthProgram, "toShadowClip", view.shadows->worldToClip);
    SetMatrix(litProgram, "toShadowClip", view.shadows->worldToClip);
    SetMatrix(litProgram, "toClip", view.worldToClip);

    MeshList list;
    list.Gather(view);
    seen = BatchesOf(list.seen);
    casters = BatchesOf(list.casters);
}

std::list<BareDraw::Batch> BareDraw::BatchesOf(const std::vector<MeshDraw>& draws) {
    // Keeps the order of first appearance, which the map, sorted by address, would lose. Draws of
    // A, B, A give A with two copies, then B with one.
    std::vector<const Mesh*> meshes;
    std::map<const Mesh*, std::vector<MatrixRows>> places;
    for (const MeshDraw& draw : draws) {
        if (!places.contains(draw.mesh)) meshes.push_back(draw.mesh);
        places[draw.mesh].push_back(draw.instance.toWorld);
    }
    std::list<Batch> batches;
    for (const Mesh* mesh : meshes) batches.emplace_back(*mesh, places[mesh]);
    return batches;
}

BareDraw::Batch::Batch(const Mesh& mesh, const std::vector<MatrixRows>& matrices)
    : indexCount(int(mesh.indices.size())), copies(int(matrices.size())) {
    // The vertex array remembers the index buffer bound while it is itself bound, so this comes
    // before the uploads.
    glBindVertexArray(array);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices);
    Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices);
    Describe(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Describe(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Describe(2, 3, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    Upload(GL_ARRAY_BUFFER, places, matrices);
    for (GLuint row = 0; row < 3; ++row) {
        Describe(3 + row, 4, GL_FLOAT, sizeof(MatrixRows), row * sizeof(Vec4));
        // Moves on once per copy instead of once per vertex.
        glVertexAttribDivisor(3 + row, 1);
    }
    glBindVertexArray(0);
}

void BareDraw::Draw() const {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    DrawPass(shadowMap, depthProgram, casters);
    shadowMap.BindTexture();
    DrawPass(samples, litProgram, seen);
    samples.ResolveInto(picture);
    // Without this wait the timer would see only the queueing of commands.
    glFinish();
}

void BareDraw::DrawPass(const RenderTarget& target, const GlObject& program, const std::list<Batch>& batches) {
    target.Bind();
    ClearTarget(kBlack);
    glUseProgram(program);
    for (const Batch& batch : batches) {
        glBindVertexArray(batch.array);
        glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, nullptr, batch.copies);
    }
    glBindVertexArray(0);
}

size_t BareDraw::Triangles() const {
    size_t triangles = 0;
    for (const Batch& batch : seen) triangles += size_t(batch.indexCount / 3 * batch.copies);
    return triangles;
}

Comparison CompareWithBare(Display& display, const Action& frame) {
    constexpr int kWarmUpFrames = 10;
    constexpr int kTimedFrames = 60;
    /// Of the triangles: shots come and go.
    constexpr double kMostDrift = 0.05;

    display.drawsEveryFrame = true;
    frame();
    const BareDraw bare(display.Size());
    // The two take turns, so that whatever else loads the machine weighs on both alike.
    Timings frames, bareFrames;
    double meanTriangles = 0;
    // Numbers -10 to -1 are the warm-up; at 0 both timings start empty, which leaves 60 samples
    // each.
    for (int number = -kWarmUpFrames; number < kTimedFrames; ++number) {
        if (number == 0) frames = bareFrames = Timings();
        frames.Time([&] {
            frame();
            display.Finish();
        });
        bareFrames.Time([&] { bare.Draw(); });
        if (number >= 0) meanTriangles += double(display.TrianglesDrawn()) / kTimedFrames;
    }
    // Drift counts both ways: against 1000 bare triangles, a mean of 1060 or of 940 fails.
    if (std::abs(meanTriangles / double(bare.Triangles()) - 1) > kMostDrift) {
        Fail(fmt::format("the frames show {:.0f} triangles, but the bare drawing {}", meanTriangles, bare.Triangles()));
    }
    return {frames.Median(), bareFrames.Median(), bare.Triangles()};
}

} // namespace bench
