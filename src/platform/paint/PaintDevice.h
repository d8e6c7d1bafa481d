#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/paint/Bitmap.h"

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
    ~PaintDevice();
    PaintDevice(const PaintDevice&) = delete;
    PaintDevice& operator=(const PaintDevice&) = delete;

    /// Notes the current viewport, and returns its size.
    Vec2 Begin();
    void Add(const State& quadState, const std::array<Vertex, 4>& quad);
    /// Draws what has gathered, and puts the GL state back to its defaults.
    void Flush();

    /// It lasts as long as the device.
    Texture CreateTexture(glm::ivec2 size, bool repeats);
    void Upload(Texture texture, glm::ivec2 corner, const Bitmap& bitmap);

private:
    void Draw();
    void ApplyState() const;

    unsigned texturedProgram = 0;
    unsigned plainProgram = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::vector<Texture> textures;

    Rect viewport;
    State state;
    std::vector<Vertex> vertices;
};

} // namespace platform
