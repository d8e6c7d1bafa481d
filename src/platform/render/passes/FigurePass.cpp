/*
 * Paints the overlays, with the models on canvases each in its turn. PaintOverlays enters a Figure
 * for each topmost renderer; at its turn, Draw renders it with its parts into scratch, and
 * LayOverPicture resolves that and blends it over the picture. The figures share scratch and list,
 * so one is laid over before the next is drawn.
 */
#include "platform/render/passes/FigurePass.h"

#include <list>

#include <GLES3/gl3.h>

#include "platform/input/Input.h"
#include "platform/paint/Painter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasSorting.h"

namespace platform {
namespace {

// The vertices are (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole clip square
// from -1 to 1 and needs no vertex buffer.
constexpr const char* kCoverVertex = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); }
)";

constexpr const char* kCopyFragment = R"(
uniform sampler2D figure;
out vec4 pixel;
void main() { pixel = texelFetch(figure, ivec2(gl_FragCoord.xy), 0); }
)";

// A renderer with a live one above it is drawn in that one's turn, so it gets none of its own.
bool IsPartOfAnother(const MeshRenderer& renderer) {
    const SceneObject* parent = renderer.Object().Parent();
    const MeshRenderer* above = parent ? parent->FindInParents<MeshRenderer>() : nullptr;
    return above && above->IsLive();
}

} // namespace

/// A figure's turn among the overlays, for the length of one picture.
class FigurePass::Figure final : public Overlay {
public:
    Figure(FigurePass& pass, const MeshRenderer& root) : pass(pass), root(root) { Use<Overlays>().Add(root, *this); }
    ~Figure() { Use<Overlays>().Remove(*this); }

    Sorting OverlaySorting() const override { return CanvasSorting(root.Object()); }

    void PaintOverlay(Painter& painter) override {
        painter.Flush();
        pass.Draw(root);
    }

private:
    FigurePass& pass;
    const MeshRenderer& root;
};

void FigurePass::PaintOverlays(Painter& painter) {
    // Each Figure registers its own address, so it must not move when another is added; a list
    // guarantees that.
    std::list<Figure> figures;
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (renderer->IsOnCanvas() && !IsPartOfAnother(*renderer)) figures.emplace_back(*this, *renderer);
    }
    Use<Overlays>().Paint(painter);
}

void FigurePass::WarmUp() {
    LayOverPicture();
}

void FigurePass::Draw(const MeshRenderer& root) {
    const SceneView view = SceneView::Screen();
    list.Begin(view);
    for (const MeshRenderer* part : root.Object().FindAllInChildren<MeshRenderer>()) {
        if (part->IsLive()) list.Add(*part, LocalToScreen(part->Object()));
    }
    if (list.seen.empty()) return;

    const auto toPixels = [this](Vec3 point) {
        return glm::clamp(Vec2(point) / kReferenceScreen, 0.0f, 1.0f) * Vec2(picture.Size());
    };
    // The lower corner is rounded down and the upper one up, to include pixels covered in part:
    // 10.3 to 20.2 gives corner 10 and extent 21 - 10 = 11.
    const glm::ivec2 corner = toPixels(list.seenBounds.min);
    const PixelSize extent = glm::ivec2(glm::ceil(toPixels(list.seenBounds.max))) - corner;
    scratch.Bind();
    ClearTarget({0, 0, 0, 0});
    // Confines the resolve and the covering triangle to the figure's box. It goes on after the
    // clear and off at the end, or the next figure's clear would miss what lies outside this box.
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, extent.x, extent.y);
    meshes.Draw(list, view);
    LayOverPicture();
    glDisable(GL_SCISSOR_TEST);
}

void FigurePass::LayOverPicture() {
    if (!program) program.emplace(LinkProgram(kCoverVertex, kCopyFragment));
    if (!resolved) resolved.emplace(RenderTarget::Kind::ColorTexture, picture.Size());
    scratch.ResolveInto(*resolved);
    picture.Bind();
    resolved->BindTexture();
    glUseProgram(*program);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The figure's colour counts as already multiplied by its alpha: an alpha of 0.25 adds the
    // colour as it is and keeps 0.75 of the picture.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(array);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

} // namespace platform
