/*
 * Answers questions about a model in memory: where a node is at a given time or at rest, which
 * index a name has, and how large the whole is. Poses are chained with NodePose's product, the
 * parent on the left, and parents are followed by index until kNoNode.
 */
#include "platform/render/ModelData.h"

#include <fmt/format.h>

#include "platform/core/Failure.h"

namespace platform {
namespace {

Vec3 Between(Vec3 from, Vec3 to, float t) {
    return Lerp(from, to, t);
}
Quat Between(Quat from, Quat to, float t) {
    return Nlerp(from, to, t);
}

template <class T>
T SampleChannel(const Channel<T>& channel, float seconds, const T& unkeyed) {
    const std::vector<float>& times = channel.times;
    if (times.empty()) return unkeyed;
    if (seconds <= times.front()) return channel.values.front();
    if (seconds >= times.back()) return channel.values.back();
    // The returns above leave seconds strictly between the first and last key, so next is at least
    // 1 and inside the list. With times 0, 1, 3 and seconds 2, next is 2 and t is (2 - 1) / (3 -
    // 1) = 0.5.
    const size_t next = size_t(std::ranges::upper_bound(times, seconds) - times.begin());
    const float t = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
    return Between(channel.values[next - 1], channel.values[next], t);
}

} // namespace

NodePose NodePose::operator*(const NodePose& child) const {
    return {position + rotation * (scale * child.position), rotation * child.rotation, scale * child.scale};
}

NodePose NodeTrack::Sample(float seconds, const NodePose& rest) const {
    return {SampleChannel(position, seconds, rest.position), SampleChannel(rotation, seconds, rest.rotation),
            SampleChannel(scale, seconds, rest.scale)};
}

int ModelData::FindNode(std::string_view nodeName) const {
    const auto found = std::ranges::find(nodes, nodeName, &ModelNode::name);
    return found == nodes.end() ? kNoNode : int(found - nodes.begin());
}

int ModelData::NodeIndex(std::string_view nodeName) const {
    const int node = FindNode(nodeName);
    if (node == kNoNode) Fail(fmt::format("the model \"{}\" has no node named \"{}\"", name, nodeName));
    return node;
}

const ModelClip& ModelData::Clip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &ModelClip::name);
    if (found == clips.end()) Fail(fmt::format("the model \"{}\" has no clip named \"{}\"", name, clipName));
    return *found;
}

// Climbs through the parents. The climb ends at kNoNode, so with that as ancestor the answer is
// true for every node.
bool ModelData::IsWithin(int node, int ancestor) const {
    while (node != ancestor && node != kNoNode) node = nodes[node].parent;
    return node == ancestor;
}

NodePose ModelData::RestInModel(int node) const {
    return node == kNoNode ? NodePose{} : RestInModel(nodes[node].parent) * nodes[node].rest;
}

Bounds ModelData::RestBounds() const {
    Bounds all;
    for (const Mesh& mesh : meshes) {
        // A skinned mesh is placed by its joints and not by its node, so its box is taken unmoved.
        all.Include(mesh.joints.empty() ? mesh.bounds.Moved(RestInModel(mesh.node).Matrix()) : mesh.bounds);
    }
    return all;
}

} // namespace platform
