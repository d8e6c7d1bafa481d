#pragma once
// What a model file holds, in the game's axes.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Bounds.h"

namespace platform {

constexpr int kNoNode = -1;
constexpr size_t kMostJoints = 48;

/// A node's place relative to its parent.
struct NodePose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    Mat4 Matrix() const { return PoseMatrix(position, rotation, scale); }
    /// `child`, which is relative to this pose, relative to what this pose is relative to.
    NodePose operator*(const NodePose& child) const;
};

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    std::array<uint8_t, 3> color{255, 255, 255}; ///< As on the screen.
    uint8_t selfLit = 0;                         ///< 0 or 255.
    std::array<uint8_t, 4> joints{};             ///< Into the mesh's joints, the heaviest first.
    std::array<uint8_t, 4> weights{255, 0, 0, 0};
};

struct Joint {
    int node;
    Mat4 inverseBind;
};

/// The triangles of one node, anticlockwise as seen from outside.
struct Mesh {
    int node = 0;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Joint> joints; ///< Empty unless it is skinned.
    Bounds bounds;             ///< Of the vertices.
};

/// Keys of one value, joined by straight lines.
template <class T>
struct Channel {
    std::vector<float> times; ///< Seconds, rising.
    std::vector<T> values;
};

struct NodeTrack {
    Channel<Vec3> position;
    Channel<Quat> rotation;
    Channel<Vec3> scale;

    bool IsEmpty() const { return position.times.empty() && rotation.times.empty() && scale.times.empty(); }
    /// The pose at `seconds`; what has no keys stays as in `rest`.
    NodePose Sample(float seconds, const NodePose& rest) const;
};

struct ModelClip {
    std::string name;
    float seconds = 0;
    std::vector<NodeTrack> tracks; ///< By node.
};

struct ModelNode {
    std::string name;
    int parent = kNoNode;
    NodePose rest;
};

struct ModelData {
    std::string name;
    std::vector<ModelNode> nodes; ///< Parents come before their children.
    std::vector<Mesh> meshes;
    std::vector<ModelClip> clips;

    /// kNoNode if there is none of that name.
    int FindNode(std::string_view nodeName) const;
    /// These two fail, naming the model, if there is none of that name.
    int NodeIndex(std::string_view nodeName) const;
    const ModelClip& Clip(std::string_view clipName) const;

    /// Whether `node` is `ancestor` or hangs below it.
    bool IsWithin(int node, int ancestor) const;
    /// The node's pose in the model's space, at rest.
    NodePose RestInModel(int node) const;
    Bounds RestBounds() const;
};

/// Reads a binary glTF file. A missing or broken one is a Failure that names it.
ModelData ReadModel(const std::string& path);

} // namespace platform
