/*
 * Gathers quads into batches and draws them with OpenGL in the order in which they were added. Add
 * draws the waiting batch when the state changes or the batch is full, and Flush draws the
 * remainder. Draw sets the state afresh for each batch, since other GL code may have run in
 * between. Begin must come before quads with a scissor are drawn, because their clip space is
 * turned into pixels by the viewport noted there.
 */
#include "platform/paint/PaintDevice.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

// Indices are 16 bits wide: 4096 quads have 16384 vertices, the last of them 16383. Beyond 16384
// quads the indices would wrap.
constexpr size_t kBatchQuads = 4096;

// Fragments are shaded in software where there is no GPU, so all that can be is done per vertex, on the CPU.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = clipPosition;
    uv = vertexUv;
    color = vertexColor;
})";

constexpr const char* kTexturedShader = R"(
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 fragment;
void main() { fragment = texture(picture, uv) * color; })";

constexpr const char* kPlainShader = R"(
in vec4 color;
out vec4 fragment;
void main() { fragment = color; })";

std::vector<GLushort> QuadIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kBatchQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6, 4, 6,
        // 7.
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(GLushort(4 * quad + corner));
    }
    return indices;
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(PaintDevice::Vertex), BufferOffset(offset));
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

} // namespace

PaintDevice::PaintDevice()
    : texturedProgram(LinkProgram(kVertexShader, kTexturedShader)),
      plainProgram(LinkProgram(kVertexShader, kPlainShader)) {
    // The vertex array records the index buffer and the attributes, so it must be bound before
    // they are set. It is unbound at the end so that later bindings elsewhere do not alter it.
    glBindVertexArray(vertexArray);

    const std::vector<GLushort> indices = QuadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeAttribute(0, 4, GL_FLOAT, offsetof(Vertex, clipPosition));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBindVertexArray(0);
}

Vec2 PaintDevice::Begin() {
    GLint box[4];
    glGetIntegerv(GL_VIEWPORT, box);
    viewport = {Vec2(box[0], box[1]), Vec2(box[0] + box[2], box[1] + box[3])};
    return viewport.Size();
}

void PaintDevice::Add(const State& quadState, const std::array<Vertex, 4>& quad) {
    // Draw must run before `state` is replaced, because the waiting quads belong to the old one.
    if (quadState != state || vertices.size() == 4 * kBatchQuads) Draw();
    state = quadState;
    vertices.insert(vertices.end(), quad.begin(), quad.end());
}

void PaintDevice::Flush() {
    Draw();
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // Clearing the depth buffer obeys this mask, so a later clear would do nothing if it stayed
    // off.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void PaintDevice::WarmUp() {
    // The quad covers some area, so fragments are shaded, but its colour is all zero and blending
    // leaves the target as it was. The textures therefore need no contents.
    const std::array<Vertex, 4> unseen{{{{0, 0, 0, 1}}, {{0.1f, 0, 0, 1}}, {{0.1f, 0.1f, 0, 1}}, {{0, 0.1f, 0, 1}}}};
    Add({.testsDepth = true}, unseen);
    // The software driver has separate code for textures whose sides are powers of two.
    for (const int side : {2, 3}) {
        for (const bool repeats : {false, true}) {
            // Each new texture is a new state, so each Add draws the quad before it, and Flush
            // draws the last.
            Add({.texture = CreateTexture(glm::ivec2(side), repeats), .testsDepth = true}, unseen);
        }
    }
    Flush();
}

PaintDevice::Texture PaintDevice::CreateTexture(glm::ivec2 size, bool repeats) {
    const Texture texture = textures.emplace_back(GlObject::Kind::Texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // The default filter expects mipmaps, and there is just one level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return texture;
}

// This takes effect at once, while gathered quads are drawn later: overwriting texels that they
// use would change how they look.
void PaintDevice::Upload(Texture texture, glm::ivec2 corner, const Bitmap& bitmap) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.texels.data());
}

void PaintDevice::Draw() {
    if (vertices.empty()) return;
    ApplyState();
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // A fresh store for each batch spares the driver from waiting until earlier draws have
    // finished with the old one.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    vertices.clear();
}

void PaintDevice::ApplyState() const {
    glUseProgram(state.texture ? texturedProgram : plainProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glDisable(GL_CULL_FACE);
    Switch(GL_BLEND, state.blends);
    // Colours come multiplied by their alpha. With an alpha of 0 the target is kept whole and the
    // colour is added, so additive paint needs no state of its own.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.testsDepth);
    glDepthFunc(GL_LEQUAL);
    // Quads may be hidden by the world's depth but write none, so they never hide one another.
    glDepthMask(GL_FALSE);
    Switch(GL_SCISSOR_TEST, state.scissor.has_value());
    if (!state.scissor) return;

    const auto toPixel = [this](float x, float y) {
        // Clip space runs from -1 to 1 across the viewport: with one from 0 to 800, x = -0.5
        // becomes 400 - 0.5 * 400 = 200.
        return glm::ivec2(glm::round(viewport.Center() + Vec2(x, y) * viewport.Size() / 2.0f));
    };
    const glm::ivec2 corner = toPixel(state.scissor->x, state.scissor->y);
    // The size comes from rounded edges, so clips that share an edge meet without a gap. A
    // negative size is a GL error; 0 draws nothing.
    const glm::ivec2 size = glm::max(toPixel(state.scissor->z, state.scissor->w) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace platform
