#pragma once

#include <memory>

#include "platform/render/Picture.h"

namespace platform {

/// Draws the run's picture: shadows, meshes, sky, world paint, overlays and immediate labels, in that order.
/// A run has one only if a Window was attached to it, and nothing in the simulation depends on it.
class Display {
public:
    /// Needs a current GL context for as long as it lives.
    explicit Display(PixelSize size);
    ~Display();

    /// While this is off, only Capture draws.
    bool drawsEveryFrame = true;

    PixelSize Size() const;
    void Resize(PixelSize size);

    /// Draws the scene as it stands, between frames, and reads the picture back.
    Picture Capture();
    /// Returns once the driver has finished all that was drawn.
    void Finish();
    /// Copies the latest picture to the window's own buffer, with black around it.
    void CopyToWindow(glm::ivec2 corner);

    /// The triangles of the meshes in the latest picture, without their shadows.
    size_t TrianglesDrawn() const;

private:
    class Passes;
    std::unique_ptr<Passes> passes;
};

} // namespace platform
