#pragma once

#include <span>

#include "platform/render/ModelData.h"

namespace platform {

/// The poses of a model's nodes at one moment. Keep one and reset it, so that posing does not allocate.
class Pose {
public:
    /// Puts `nodes` at rest. They are listed parents first and with their ancestors; the others hold nothing useful.
    /// With a `root`, "the model's space" is that node's.
    void Reset(const ModelData& model, int root, std::span<const int> nodes);
    /// The same for every node.
    void Reset(const ModelData& model, int root);

    const ModelData& Data() const { return *data; }
    std::span<const int> Nodes() const { return posed; }

    NodePose& Local(int node) { return locals[node]; }
    NodePose InModel(int node) const;
    /// Every node's matrix in the model's space.
    void WriteMatrices(std::vector<Mat4>& matrices) const;

private:
    const ModelData* data = nullptr;
    int rootNode = kNoNode;
    std::span<const int> posed;
    std::vector<int> everyNode;
    std::vector<NodePose> locals;
};

} // namespace platform
