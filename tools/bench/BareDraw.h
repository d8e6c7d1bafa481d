#pragma once

#include <list>

#include "platform/render/passes/GlObjects.h"
#include "platform/render/passes/SceneView.h"

namespace bench {

/// The yardstick for the renderer: the least that GL must do to show the same triangles, lit and shadowed, in a picture
/// of the same size and smoothness. Everything is uploaded once, and each mesh is one instanced call a pass.
class BareDraw {
public:
    /// `view` must have shadows.
    BareDraw(const platform::SceneView& view, platform::PixelSize size);

    void Add(const platform::Mesh& mesh, const std::vector<platform::Vec3>& places, bool castsShadows);
    /// Draws one frame and waits for it.
    void Draw() const;

    size_t Triangles() const;

private:
    struct Batch {
        int indexCount;
        int copies;
        bool castsShadows;
        platform::GlObject array{platform::GlObject::Kind::VertexArray};
        platform::GlObject vertices{platform::GlObject::Kind::Buffer};
        platform::GlObject indices{platform::GlObject::Kind::Buffer};
        platform::GlObject places{platform::GlObject::Kind::Buffer};
    };

    void DrawPass(const platform::RenderTarget& target, const platform::GlObject& program, bool castersOnly) const;

    platform::RenderTarget shadowMap;
    platform::RenderTarget samples;
    platform::RenderTarget picture;
    platform::GlObject depthProgram;
    platform::GlObject litProgram;
    std::list<Batch> batches;
};

} // namespace bench
