#pragma once

#include "platform/render/passes/MeshPass.h"

namespace platform {

class Painter;

/// Paints the overlays, and among them the models that stand on canvases. Such a figure is drawn apart, with depth and
/// smooth edges, and then laid over the picture.
class FigurePass {
public:
    /// `scratch` is a multisampled target as large as `picture`.
    FigurePass(MeshPass& meshes, const RenderTarget& scratch, const RenderTarget& picture)
        : meshes(meshes), scratch(scratch), picture(picture) {}

    void PaintOverlays(Painter& painter);

    /// Has the driver compile its shader. It leaves the picture bound, and spoilt.
    void WarmUp();

private:
    class Figure;

    /// Draws `root` and the renderers below it as one.
    void Draw(const MeshRenderer& root);
    void LayOverPicture();

    MeshPass& meshes;
    const RenderTarget& scratch;
    const RenderTarget& picture;
    MeshList list;
    std::optional<RenderTarget> resolved;
    std::optional<GlObject> program;
    GlObject array{GlObject::Kind::VertexArray};
};

} // namespace platform
