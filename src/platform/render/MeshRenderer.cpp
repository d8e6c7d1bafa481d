/*
 * Decides which meshes of a model an object draws, and poses its nodes on demand. Posers apply in
 * order of rank to a freshly reset pose: Evaluate covers every node, while UpdateNodes covers
 * those that moving followers need and places their objects. A new poser or follower just sets a
 * flag, and the next UpdateNodes works out the followed nodes again. The scratch pose is shared
 * between renderers, so its content holds only until the next use.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/paint/Overlays.h"
#include "platform/render/Pose.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

struct MeshRenderers {
    std::vector<MeshRenderer*> live;
    Pose scratch;
};

void Place(SceneObject& object, const NodePose& pose) {
    object.SetLocalPosition(pose.position).SetLocalRotation(pose.rotation).SetLocalScale(pose.scale);
}

} // namespace

MeshRenderer::MeshRenderer(const Model& model, std::string_view node)
    : data(model.Data()), rootNode(node.empty() ? kNoNode : data.NodeIndex(node)) {
    for (size_t i = 0; i < data.meshes.size(); ++i) {
        if (data.IsWithin(data.meshes[i].node, rootNode)) meshes.push_back(int(i));
    }
}

bool MeshRenderer::HasNode(std::string_view name) const {
    return data.FindNode(name) != kNoNode;
}

SceneObject& MeshRenderer::Node(std::string_view name) {
    const int node = data.NodeIndex(name);
    for (const Follower& follower : followers) {
        // A follower whose object was destroyed is passed over, and a new one is made below.
        if (follower.node == node && follower.object) return *follower.object;
    }
    followersChanged = true;
    return *followers.emplace_back(Follower{node, AddChildAt(node)}).object;
}

MeshRenderer& MeshRenderer::Split(std::string_view name) {
    const int node = data.NodeIndex(name);
    auto& piece = AddChildAt(node).Add<MeshRenderer>(Model{data.name}, name);
    piece.castsShadows = castsShadows;
    // The piece keeps just the meshes that this renderer still draws, so those split off earlier
    // stay where they are. This must precede the next line, which removes the piece's meshes from
    // here.
    std::erase_if(piece.meshes, [&](int mesh) { return std::ranges::count(meshes, mesh) == 0; });
    std::erase_if(meshes, [&](int mesh) { return std::ranges::count(piece.meshes, mesh) > 0; });
    return piece;
}

SceneObject& MeshRenderer::AddChildAt(int node) {
    Pose& pose = Use<MeshRenderers>().scratch;
    Evaluate(pose);
    SceneObject& child = Object().AddChild(data.nodes[node].name);
    Place(child, pose.InModel(node));
    return child;
}

void MeshRenderer::AddPoser(const Poser& poser, PoserRank rank) {
    followersChanged = true;
    // Adding a poser again replaces its entry, so it does not apply twice.
    std::erase_if(posers, [&](const RankedPoser& other) { return other.poser.Get() == &poser; });
    // Keeps the list sorted by rank, and equal ranks in order of adding. FindMovingFollowers
    // relies on this when it looks for a constraint at the end.
    posers.insert(std::ranges::upper_bound(posers, rank, {}, &RankedPoser::rank), {&poser, rank});
}

void MeshRenderer::UpdateNodes() {
    if (followersChanged) FindMovingFollowers();
    if (followedNodes.empty()) return;
    Pose& pose = Use<MeshRenderers>().scratch;
    pose.Reset(data, rootNode, followedNodes);
    ApplyPosers(pose);
    for (const Follower& follower : followers) {
        if (follower.moves && follower.object) Place(*follower.object, pose.InModel(follower.node));
    }
}

void MeshRenderer::FindMovingFollowers() {
    followersChanged = false;
    followedNodes.clear();
    for (Follower& follower : followers) {
        // Climbs to the root, because a node also moves when a poser moves one above it.
        for (int node = follower.node; node != kNoNode; node = data.nodes[node].parent) {
            for (const auto& [poser, rank] : posers) follower.moves |= poser && poser->Moves(node);
        }
    }
    // A constraint also reads nodes below those that it moves.
    const bool needsAll = !posers.empty() && posers.back().rank == PoserRank::Constraint;
    for (int node = 0; node < int(data.nodes.size()); ++node) {
        const auto needsNode = [&](const Follower& f) { return f.moves && (needsAll || data.IsWithin(f.node, node)); };
        if (std::ranges::any_of(followers, needsNode)) followedNodes.push_back(node);
    }
}

void MeshRenderer::Evaluate(Pose& pose) const {
    pose.Reset(data, rootNode);
    ApplyPosers(pose);
}

void MeshRenderer::ApplyPosers(Pose& pose) const {
    for (const auto& [poser, rank] : posers) {
        if (poser) poser->Apply(pose);
    }
}

std::span<MeshRenderer* const> MeshRenderer::Live() {
    return Use<MeshRenderers>().live;
}

void MeshRenderer::OnEnable() {
    onCanvas = RootPlane(Object()) != nullptr;
    auto& live = Use<MeshRenderers>().live;
    liveIndex = live.size();
    live.push_back(this);
}

void MeshRenderer::OnDisable() {
    auto& live = Use<MeshRenderers>().live;
    // Fills the gap with the last renderer, which avoids a search: removing A from A, B, C leaves
    // C, B. The moved one must learn its new index, or its own removal would hit another. If this
    // is the last, it just overwrites itself.
    live[liveIndex] = live.back();
    live[liveIndex]->liveIndex = liveIndex;
    live.pop_back();
}

} // namespace platform
