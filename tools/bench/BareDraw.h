#pragma once

#include <list>

#include "platform/core/Event.h"
#include "platform/render/Display.h"
#include "platform/render/passes/GlObjects.h"
#include "platform/render/passes/MeshList.h"

namespace bench {

/// The yardstick for the renderer: the least that GL must do to show the same triangles, lit and shadowed, in a picture
/// of the same size and smoothness. Everything is uploaded once, and each mesh is one instanced call a pass.
/// Nothing moves in it, and it has no sky, effects or HUD.
class BareDraw {
public:
    /// Takes the meshes of the scene as it stands, which must have a camera and shadows.
    explicit BareDraw(platform::PixelSize size);

    /// Draws one frame and waits for it.
    void Draw() const;

    size_t Triangles() const;

private:
    struct Batch {
        Batch(const platform::Mesh& mesh, const std::vector<platform::MatrixRows>& matrices);

        int indexCount;
        int copies;
        platform::GlObject array{platform::GlObject::Kind::VertexArray};
        platform::GlObject vertices{platform::GlObject::Kind::Buffer};
        platform::GlObject indices{platform::GlObject::Kind::Buffer};
        platform::GlObject places{platform::GlObject::Kind::Buffer};
    };

    static std::list<Batch> BatchesOf(const std::vector<platform::MeshDraw>& draws);
    static void DrawPass(const platform::RenderTarget& target, const platform::GlObject& program,
                         const std::list<Batch>& batches);

    platform::SceneView view;
    platform::RenderTarget shadowMap;
    platform::RenderTarget samples;
    platform::RenderTarget picture;
    platform::GlObject depthProgram;
    platform::GlObject litProgram;
    std::list<Batch> seen;
    std::list<Batch> casters;
};

/// Median times, each with the wait for the driver.
struct Comparison {
    double frameMs;
    double bareMs;
    size_t triangles;
};

/// Times `frame`, which steps the engine, and the bare drawing of what it shows.
Comparison CompareWithBare(platform::Display& display, const platform::Action& frame);

} // namespace bench
