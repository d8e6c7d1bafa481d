#include "platform/render/passes/MeshList.h"

#include <glm/matrix.hpp>

#include "platform/render/LooseModels.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

/// How far a skinned mesh may swing outside its resting box, as a share of its longest side.
constexpr float kSwingShare = 0.5f;
/// A shadow on something smaller than this, corner to corner, is not worth looking up.
constexpr float kSmallestReceiver = 4;
/// Things this many times as far as the fog's end are left out; they would be behind the backdrop.
constexpr float kFogCullFactor = 1.15f;

MatrixRows RowsOf(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

Bounds WithSwing(const Bounds& box) {
    const Vec3 size = box.max - box.min;
    const float swing = std::max({size.x, size.y, size.z}) * kSwingShare;
    return {box.min - swing, box.max + swing};
}

MeshInstance InstanceOf(const MeshRenderer& renderer, size_t part, const Mat4& toWorld) {
    const auto& materials = renderer.materials;
    const Material material = materials.empty() ? Material{} : materials[std::min(part, materials.size() - 1)];
    return {.toWorld = RowsOf(toWorld),
            .tint = material.color,
            // The rim light sets things off from the ground and scenery, which are what casts no shadow.
            .rim = float(renderer.castsShadows),
            .emission = material.emits ? material.emission : kBlack,
            .fog = float(!renderer.isBackdrop)};
}

} // namespace

void MeshList::Gather(const SceneView& newView) {
    Begin(newView);
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (!renderer->IsOnCanvas()) Add(*renderer, renderer->Object().DrawnMatrix());
    }
    for (const LooseModel& model : Use<LooseModels>().Gather()) Add(model);
}

void MeshList::Begin(const SceneView& newView) {
    view = newView;
    inView = Frustum(view.worldToClip);
    inShadowArea.reset();
    if (view.shadows) inShadowArea.emplace(view.shadows->worldToClip);
    seen.clear();
    casters.clear();
    joints.clear();
    seenBounds = {};
}

void MeshList::Add(const MeshRenderer& renderer, Mat4 toWorld) {
    if (renderer.isBackdrop) toWorld[3] += Vec4(view.eye.x, 0, view.eye.z, 0);
    posed = false;
    for (const int index : renderer.Meshes()) AddMesh(renderer, index, toWorld);
}

void MeshList::Add(const LooseModel& model) {
    for (const Mesh& mesh : model.data.meshes) {
        const Mat4 meshToWorld = model.toWorld * model.data.RestInModel(mesh.node).Matrix();
        const Bounds box = mesh.bounds.Moved(meshToWorld);
        if (!inView.Touches(box)) continue;
        seen.push_back({&mesh, {.toWorld = RowsOf(meshToWorld), .tint = model.tint, .rim = 1, .fog = 1}});
        seenBounds.Include(box);
    }
}

void MeshList::AddMesh(const MeshRenderer& renderer, int index, const Mat4& toWorld) {
    const Mesh& mesh = renderer.Data().meshes[index];
    const bool skinned = !mesh.joints.empty();
    const Mat4 meshToWorld = skinned ? toWorld : toWorld * NodeMatrix(renderer, mesh.node);
    const Bounds box = (skinned ? WithSwing(mesh.bounds) : mesh.bounds).Moved(meshToWorld);

    const bool lostInFog = view.NearestDistance(box) > view.atmosphere.fogEnd * kFogCullFactor;
    const bool isSeen = inView.Touches(box) && (renderer.isBackdrop || !lostInFog);
    const bool inShadows = !renderer.isBackdrop && inShadowArea && inShadowArea->Touches(box);
    const bool casts = renderer.castsShadows && inShadows;
    if (!isSeen && !casts) return;

    const MeshDraw draw{.mesh = &mesh,
                        .instance = InstanceOf(renderer, size_t(index), meshToWorld),
                        .firstJoint = joints.size(),
                        .mirrored = glm::determinant(glm::mat3(meshToWorld)) < 0};
    for (const auto& [node, inverseBind] : mesh.joints) {
        joints.push_back(RowsOf(toWorld * NodeMatrix(renderer, node) * inverseBind));
    }
    if (casts) casters.push_back(draw);
    if (!isSeen) return;
    seen.push_back(draw);
    seen.back().receivesShadows = inShadows && ReceivesShadows(mesh, box);
    seenBounds.Include(box);
}

const Mat4& MeshList::NodeMatrix(const MeshRenderer& renderer, int node) {
    if (!std::exchange(posed, true)) {
        renderer.Evaluate(pose);
        pose.WriteMatrices(nodeMatrices);
    }
    return nodeMatrices[node];
}

bool MeshList::ReceivesShadows(const Mesh& mesh, const Bounds& box) const {
    // Figures stay clean and bright: the map is too coarse for the shadow of an arm on a body.
    return mesh.joints.empty() && glm::distance(box.min, box.max) >= kSmallestReceiver &&
           view.NearestDistance(box) < view.shadows->fadeEnd;
}

} // namespace platform
