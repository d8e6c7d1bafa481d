#pragma once
// Owners of GL objects. Each needs the context to be current for its whole life.

#include <cstddef>
#include <string>
#include <utility>

#include "platform/render/Picture.h"

namespace platform {

/// One GL name, made with this and deleted with it.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    ~GlObject();

    operator unsigned() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
};

/// A place in the bound buffer, in the form that OpenGL takes it.
const void* BufferOffset(size_t bytes);

/// Compiles and links two shaders, which come without their version line.
GlObject LinkProgram(const std::string& vertexSource, const std::string& fragmentSource);

/// Something to draw into.
class RenderTarget {
public:
    enum class Kind {
        ColorTexture,
        Multisampled, ///< Colour and depth, to be resolved into a ColorTexture.
        ShadowTexture ///< Depth, sampled by comparison.
    };

    RenderTarget(Kind kind, PixelSize size);

    PixelSize Size() const { return size; }
    /// For drawing and reading, with the viewport over all of it.
    void Bind() const;
    void BindTexture() const;
    /// Copies the colour to `other`, which is as large, and leaves that one bound. It heeds the scissor.
    void ResolveInto(const RenderTarget& other) const;

private:
    void AttachTexture(unsigned attachment, unsigned format, int filter) const;
    void AttachSamples(const GlObject& buffer, unsigned attachment, unsigned format) const;

    PixelSize size;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject texture{GlObject::Kind::Texture};
    GlObject colorSamples{GlObject::Kind::Renderbuffer};
    GlObject depthSamples{GlObject::Kind::Renderbuffer};
};

/// Clears the bound target's colour and depth.
void ClearTarget(Color color);

} // namespace platform
