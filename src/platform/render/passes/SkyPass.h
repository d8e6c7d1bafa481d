#pragma once

#include "platform/render/passes/GlObjects.h"
#include "platform/render/passes/SceneView.h"

namespace platform {

/// The sky's gradient, as a dome at the far plane. It starts just below the horizon in the fog's colour, to which the
/// target was cleared, so most of the picture is never touched.
class SkyPass {
public:
    SkyPass();

    /// Fills what the meshes have left.
    void Draw(const SceneView& view) const;

private:
    GlObject program;
    GlObject array{GlObject::Kind::VertexArray};
};

} // namespace platform
