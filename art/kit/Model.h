#pragma once

#include <string>

#include "kit/Mesh.h"
#include "kit/Motion.h"

namespace art {

/// What becomes one .glb file: still meshes, or a skin on bones with its clips. All positions and meshes are given in
/// the model's space, as it stands at rest.
class Model {
public:
    /// The node above all others, named "Root". It is also the first bone.
    static constexpr int kRoot = 0;

    struct Node {
        std::string name;
        int parent;
        Vec3 position;
        bool isBone;
        Mesh mesh;
    };

    struct Clip {
        std::string name;
        float seconds;
        std::vector<Pose> frames; ///< Evenly spaced, the first at 0 and the last at `seconds`.
    };

    explicit Model(std::string name);

    /// A still model with one mesh node, "Body".
    Model(std::string name, const Mesh& body);

    /// A still mesh in a node of its own, whose origin is at `pivot`.
    int AddMesh(std::string nodeName, const Mesh& mesh, Vec3 pivot = {});

    /// An empty node to which the game attaches something.
    int AddMarker(std::string nodeName, int parent, Vec3 position);

    /// A joint of the skin, and the part of the skin that it carries.
    int AddBone(std::string nodeName, int parent, Vec3 position, const Mesh& part = {});

    /// Adds to the skin a part that moves with `bone`.
    void Attach(int bone, const Mesh& part);

    /// Adds to the skin a part that bends: each vertex follows the nearest of `bones`.
    void AttachToNearest(const std::vector<int>& bones, const Mesh& part);

    /// Records `animate`, which poses the model for a `phase` from 0 to 1.
    void AddClip(std::string clipName, float seconds, const std::function<void(Pose& pose, float phase)>& animate);

    std::string name;
    std::vector<Node> nodes; ///< Parents come before their children.
    Mesh skin;
    std::vector<Clip> clips;
};

} // namespace art
