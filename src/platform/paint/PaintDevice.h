#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/paint/Bitmap.h"
#include "platform/render/passes/GlObjects.h"

namespace platform {

/// The painter's dealings with OpenGL: textures, and batches of quads that are already in clip space.
class PaintDevice {
public:
    /// A texture's name; 0 paints plain colour without sampling anything.
    using Texture = unsigned;

    struct Vertex {
        Vec4 clipPosition;
        Vec2 uv;
        Texel color;
    };

    /// Quads of one state are drawn together.
    struct State {
        Texture texture = 0;
        bool blends = true;
        bool testsDepth = false;
        std::optional<Vec4> scissor; ///< Left, bottom, right and top, in clip space.

        bool operator==(const State&) const = default;
    };

    PaintDevice();

    /// Notes the current viewport, and returns its size.
    Vec2 Begin();
    void Add(const State& quadState, const std::array<Vertex, 4>& quad);
    /// Draws what has gathered, and puts the GL state back to its defaults.
    void Flush();
    /// See Painter::WarmUp.
    void WarmUp();

    /// It lasts as long as the device.
    Texture CreateTexture(glm::ivec2 size, bool repeats);
    void Upload(Texture texture, glm::ivec2 corner, const Bitmap& bitmap);

private:
    void Draw();
    void ApplyState() const;

    GlObject texturedProgram;
    GlObject plainProgram;
    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
    std::vector<GlObject> textures;

    Rect viewport;
    State state;
    std::vector<Vertex> vertices;
};

} // namespace platform
