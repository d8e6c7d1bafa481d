#pragma once

#include <span>

#include "platform/render/Material.h"
#include "platform/render/Model.h"

namespace platform {

class Pose;

/// The order in which posers apply.
enum class PoserRank { Animation, Constraint };

/// A component that moves the nodes of a model: an animator, or a constraint on top of it.
class Poser : public Component {
public:
    /// Called only when somebody needs the pose, so it must not change anything else.
    virtual void Apply(Pose& pose) const = 0;
    /// Whether Apply can ever change that node's pose relative to its parent.
    virtual bool Moves(int node) const = 0;
};

/// Draws a model, static or skinned, at its object. Its parts, as `materials` counts them, are the model's meshes.
/// Enabled under a canvas, it is a figure: drawn over that canvas in a studio light, a local unit to the pixel, and
/// seen along +z.
class MeshRenderer final : public Renderer {
public:
    /// With `node`, it draws only that node and what hangs below it, with the node's origin at the object's.
    explicit MeshRenderer(const Model& model, std::string_view node = {});

    bool castsShadows = true; ///< Turn off for ground, and for scenery whose shadow is painted in.
    /// A far skyline: unfogged, behind everything else, and carried along with the camera in x and z.
    bool isBackdrop = false;

    bool HasNode(std::string_view name) const;
    /// A child object that follows the named node, drawn or not. It is made on first request.
    SceneObject& Node(std::string_view name);
    /// Hands the named node over to a renderer of its own, on a new child object where the node is.
    /// The game can then move, tint or destroy that piece by itself.
    MeshRenderer& Split(std::string_view name);

    // For posers and the display

    const ModelData& Data() const { return data; }
    /// Call it again when the nodes that the poser moves have changed.
    void AddPoser(const Poser& poser, PoserRank rank);
    /// Brings the objects of Node up to date. It costs nothing unless a poser moves one of them.
    void UpdateNodes();
    bool IsOnCanvas() const { return onCanvas; }
    /// Poses every node.
    void Evaluate(Pose& pose) const;
    /// The indices of the meshes that it draws.
    std::span<const int> Meshes() const { return meshes; }

    /// Every live renderer, in no particular order.
    static std::span<MeshRenderer* const> Live();

private:
    struct RankedPoser {
        Ref<const Poser> poser;
        PoserRank rank;
    };
    struct Follower {
        int node;
        Ref<SceneObject> object;
        bool moves = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    SceneObject& AddChildAt(int node);
    void FindMovingFollowers();
    void ApplyPosers(Pose& pose) const;

    const ModelData& data;
    const int rootNode; ///< The node at the object's origin, or kNoNode for the whole model.
    std::vector<int> meshes;
    std::vector<RankedPoser> posers;
    std::vector<Follower> followers;
    std::vector<int> followedNodes; ///< The moving followers' nodes and all above them, parents first.
    bool followersChanged = false;
    bool onCanvas = false;
    size_t liveIndex = 0;
};

} // namespace platform
