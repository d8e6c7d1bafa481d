/*
 * Bakes ground boxes into a mesh and lends it to the navigation while the surface is enabled.
 * Build on a live surface hands the new mesh over at once; otherwise it waits for OnEnable.
 */
#include "platform/navigation/NavSurface.h"

#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace platform {

void NavSurface::Build() {
    std::vector<Shape> boxes;
    for (const SceneObject* root : Use<World>().Roots()) {
        for (const BoxCollider* box : root->FindAllInChildren<BoxCollider>()) {
            const bool isGround = box->IsLive() && !box->isTrigger && HasLayer(layers, box->Object().layer);
            if (isGround) boxes.push_back(box->WorldShape());
        }
    }
    mesh = NavMesh::Bake(boxes);
    if (IsLive()) OnEnable();
}

void NavSurface::OnEnable() {
    Use<Navigation>().SetMesh(mesh);
}

void NavSurface::OnDisable() {
    Navigation& navigation = Use<Navigation>();
    // Another surface may have set its mesh since, and that one has to stay.
    if (navigation.Mesh() == mesh.get()) navigation.SetMesh(nullptr);
}

} // namespace platform
