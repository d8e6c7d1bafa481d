/*
 * Draws the picture into an offscreen target, from which it is copied to the window or read back
 * into memory. Display is a thin front; Passes owns the targets and the order of the steps. Draw
 * takes its view from the main camera, draws the world unless a cover hides it, and paints the
 * overlays last. The targets depend on the picture's size and are rebuilt together, while meshes,
 * sky and painter outlive a resize.
 */
#include "platform/render/Display.h"

#include <GLES3/gl3.h>

#include "platform/paint/Painter.h"
#include "platform/paint/WorldPaints.h"
#include "platform/render/Camera.h"
#include "platform/render/passes/FigurePass.h"
#include "platform/render/passes/SkyPass.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScreenCover.h"

namespace platform {
namespace {

PaintView PaintViewOf(const Camera& camera, const SceneView& view) {
    const Mat4& pose = camera.Object().DrawnMatrix();
    // The first two columns of the pose are the camera's right and up axes; normalizing takes out
    // any scale of the object or its parents.
    return {.worldToClip = view.worldToClip,
            .eye = view.eye,
            .right = Normalized(Vec3(pose[0])),
            .up = Normalized(Vec3(pose[1])),
            .forward = view.forward,
            .fogStart = view.atmosphere.fogStart,
            .fogEnd = view.atmosphere.fogEnd};
}

} // namespace

class Display::Passes {
public:
    /// Everything that depends on the picture's size.
    struct Targets {
        Targets(MeshPass& meshes, PixelSize size)
            : picture(RenderTarget::Kind::ColorTexture, size),
              samples(RenderTarget::Kind::Multisampled, size),
              figures(meshes, samples, picture) {}

        // Both targets stand before figures because members are built in this order and its
        // constructor takes them.
        RenderTarget picture;
        RenderTarget samples;
        FigurePass figures;
    };

    void Resize(PixelSize size) { targets.emplace(meshes, size); }
    const RenderTarget& Picture() const { return targets->picture; }

    void Draw() {
        meshes.UploadNewModels();
        triangles = 0;
        const Camera* camera = Camera::Main();
        const SceneView view = camera ? SceneView::Through(*camera) : SceneView{};
        const PaintView paintView = camera ? PaintViewOf(*camera, view) : PaintView{};
        // The exchange comes last, so the flag is not used up until there is both a camera and a
        // Lighting.
        if (camera && Lighting::Current() && !std::exchange(warmedUp, true)) WarmUp(view);

        Picture().Bind();
        painter.Begin(paintView);
        if (camera && !IsScreenCovered(painter)) {
            DrawWorld(view, paintView, camera->background);
        } else {
            ClearTarget(kBlack);
        }
        painter.Begin(paintView);
        targets->figures.PaintOverlays(painter);
    }

    size_t triangles = 0;

private:
    /// Uses every shader once, with the first picture out of doors, which is behind the loading cover.
    void WarmUp(const SceneView& view) {
        meshes.WarmUp(view, targets->samples);
        Sky().Draw(view);
        painter.WarmUp();
        targets->figures.WarmUp();
    }

    void DrawWorld(const SceneView& view, const PaintView& paintView, Color background) {
        list.Gather(view);

        // A screen that is only paint has no edges to smooth.
        const bool outdoors = Lighting::Current() != nullptr;
        // If this is false, the paint goes straight into the picture and there is nothing to
        // resolve.
        const bool solid = outdoors || !list.seen.empty();
        const RenderTarget& target = solid ? targets->samples : Picture();
        if (view.shadows) meshes.DrawShadows(list, view);

        target.Bind();
        ClearTarget({Vec3(outdoors ? view.atmosphere.fog : background), 1});
        if (solid) triangles = meshes.Draw(list, view);
        if (outdoors) Sky().Draw(view);
        painter.Begin(paintView);
        Use<WorldPaints>().Paint(painter);
        if (solid) target.ResolveInto(Picture());
    }

    const SkyPass& Sky() { return sky ? *sky : sky.emplace(); }

    // Stands before targets, which is built from it and so is destroyed first.
    MeshPass meshes;
    MeshList list;
    Painter painter;
    std::optional<SkyPass> sky;
    std::optional<Targets> targets;
    bool warmedUp = false;
};

Display::Display(PixelSize size) : passes(std::make_unique<Passes>()) {
    // Has to come before any draw or call of Size, since Picture reads targets without checking
    // that it is set.
    passes->Resize(size);
    Engine::Current().On(Phase::Draw, [this] {
        if (drawsEveryFrame) passes->Draw();
    });
}

Display::~Display() = default;

PixelSize Display::Size() const {
    return passes->Picture().Size();
}

void Display::Resize(PixelSize size) {
    if (size != Size()) passes->Resize(size);
}

Picture Display::Capture() {
    passes->Draw();
    Picture picture(Size());
    // Reads whichever framebuffer is bound for reading, so Draw has to end with the picture bound.
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // The screen is opaque, whatever blending has left in the fourth channel.
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

void Display::Finish() {
    glFinish();
}

void Display::CopyToWindow(glm::ivec2 corner) {
    const PixelSize size = Size();
    passes->Picture().Bind();
    // Moves just the draw side to the window, so that the picture stays bound as the blit's
    // source. An 800 by 600 picture at corner (100, 0) fills x from 100 to 900, unscaled.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    ClearTarget(kBlack);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

size_t Display::TrianglesDrawn() const {
    return passes->triangles;
}

} // namespace platform
