#include "BareDraw.h"

#include <GLES3/gl3.h>

namespace bench {

using namespace platform;

namespace {

constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in vec3 place;
uniform mat4 toShadowClip;
void main() { gl_Position = toShadowClip * vec4(position + place, 1.0); }
)";

constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
layout(location = 3) in vec3 place;
uniform mat4 toClip, toShadowClip;
out vec3 litColor, shadowPoint;
void main() {
    vec4 world = vec4(position + place, 1.0);
    gl_Position = toClip * world;
    litColor = color * (0.7 + 0.3 * normal.y);
    shadowPoint = (toShadowClip * world).xyz * 0.5 + vec3(0.5, 0.5, 0.498);
}
)";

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

void DescribeTriple(GLuint location, GLenum type, int stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 3, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

void SetMatrix(GLuint program, const char* name, const Mat4& matrix) {
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, false, &matrix[0].x);
}

} // namespace

BareDraw::BareDraw(const SceneView& view, PixelSize size)
    : shadowMap(RenderTarget::Kind::ShadowTexture, PixelSize(view.shadows->texels)),
      samples(RenderTarget::Kind::Multisampled, size),
      picture(RenderTarget::Kind::ColorTexture, size),
      depthProgram(LinkProgram(kDepthVertex, "void main() {}")),
      litProgram(LinkProgram(kLitVertex, kLitFragment)) {
    SetMatrix(depthProgram, "toShadowClip", view.shadows->worldToClip);
    SetMatrix(litProgram, "toShadowClip", view.shadows->worldToClip);
    SetMatrix(litProgram, "toClip", view.worldToClip);
}

void BareDraw::Add(const Mesh& mesh, const std::vector<Vec3>& places, bool castsShadows) {
    const Batch& batch = batches.emplace_back(int(mesh.indices.size()), int(places.size()), castsShadows);
    glBindVertexArray(batch.array);
    Upload(GL_ELEMENT_ARRAY_BUFFER, batch.indices, mesh.indices);
    Upload(GL_ARRAY_BUFFER, batch.vertices, mesh.vertices);
    DescribeTriple(0, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    DescribeTriple(1, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    DescribeTriple(2, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    Upload(GL_ARRAY_BUFFER, batch.places, places);
    DescribeTriple(3, GL_FLOAT, sizeof(Vec3), 0);
    glVertexAttribDivisor(3, 1);
    glBindVertexArray(0);
}

void BareDraw::Draw() const {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    DrawPass(shadowMap, depthProgram, true);
    shadowMap.BindTexture();
    DrawPass(samples, litProgram, false);
    samples.ResolveInto(picture);
    glFinish();
}

void BareDraw::DrawPass(const RenderTarget& target, const GlObject& program, bool castersOnly) const {
    target.Bind();
    ClearTarget(kBlack);
    glUseProgram(program);
    for (const Batch& batch : batches) {
        if (castersOnly && !batch.castsShadows) continue;
        glBindVertexArray(batch.array);
        glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, nullptr, batch.copies);
    }
    glBindVertexArray(0);
}

size_t BareDraw::Triangles() const {
    size_t triangles = 0;
    for (const Batch& batch : batches) triangles += size_t(batch.indexCount / 3 * batch.copies);
    return triangles;
}

} // namespace bench
