/*
 * Holds each node's pose relative to its parent and chains these into the model's space, where the
 * root stands at the origin. Reset must come first, since it sets the model, root and node list
 * that the rest work from.
 */
#include "platform/render/Pose.h"

namespace platform {

void Pose::Reset(const ModelData& model, int root, std::span<const int> nodes) {
    // The model and the listed nodes are not copied; both must outlive their use here.
    data = &model;
    rootNode = root;
    posed = nodes;
    if (locals.size() < model.nodes.size()) locals.resize(model.nodes.size());
    for (const int node : nodes) locals[node] = model.nodes[node].rest;
}

void Pose::Reset(const ModelData& model, int root) {
    while (everyNode.size() < model.nodes.size()) everyNode.push_back(int(everyNode.size()));
    Reset(model, root, std::span(everyNode).first(model.nodes.size()));
}

NodePose Pose::InModel(int node) const {
    if (node == rootNode || node == kNoNode) return {};
    return InModel(data->nodes[node].parent) * locals[node];
}

void Pose::WriteMatrices(std::vector<Mat4>& matrices) const {
    matrices.resize(data->nodes.size());
    for (const int node : posed) {
        const int parent = data->nodes[node].parent;
        const Mat4 local = locals[node].Matrix();
        matrices[node] = node == rootNode ? Mat4(1) : parent == kNoNode ? local : matrices[parent] * local;
    }
}

} // namespace platform
