#pragma once

#include <memory>

#include "platform/physics/Layers.h"
#include "platform/scene/Component.h"

namespace platform {

class NavMesh;

/// The ground that agents walk on. While it is switched off they are off the mesh; they attach again when it returns.
class NavSurface final : public Component {
public:
    LayerMask layers = kEveryLayer;

    /// Builds the mesh from the scene's live, solid box colliders on `layers`. The mesh outlives them.
    void Build();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<NavMesh> mesh;
};

} // namespace platform
