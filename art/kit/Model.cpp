/*
 * Collects nodes, one skin and clips. Nodes are only appended and are known by their index, which
 * the Add calls return and which skin vertices and poses refer to. Add every node before the
 * clips, because a frame gets as many node poses as there are nodes at that moment.
 */
#include "kit/Model.h"

#include <algorithm>
#include <cmath>

namespace art {

Model::Model(std::string name) : name(std::move(name)), nodes{{"Root", -1, {}, true}} {}

Model::Model(std::string name, const Mesh& body) : Model(std::move(name)) {
    AddMesh("Body", body);
}

int Model::AddMesh(std::string nodeName, const Mesh& mesh, Vec3 pivot) {
    const int node = AddMarker(std::move(nodeName), kRoot, pivot);
    // Kept in the model's space; the pivot is not subtracted here.
    nodes[node].mesh = mesh;
    return node;
}

int Model::AddMarker(std::string nodeName, int parent, Vec3 position) {
    nodes.push_back({std::move(nodeName), parent, position, false});
    return static_cast<int>(nodes.size()) - 1;
}

int Model::AddBone(std::string nodeName, int parent, Vec3 position, const Mesh& part) {
    const int bone = AddMarker(std::move(nodeName), parent, position);
    nodes[bone].isBone = true;
    Attach(bone, part);
    return bone;
}

void Model::Attach(int bone, const Mesh& part) {
    AttachToNearest({bone}, part);
}

void Model::AttachToNearest(const std::vector<int>& bones, const Mesh& part) {
    skin += part.Edit([&](Vertex& vertex) {
        const auto distance = [&](int bone) { return glm::distance(nodes[bone].position, vertex.position); };
        // Each vertex follows one bone, judged by the distance to the bone's own point. The first
        // listed wins a tie, and the list must not be empty.
        vertex.joint = std::ranges::min(bones, {}, distance);
    });
}

void Model::AddClip(std::string clipName, float seconds, const std::function<void(Pose&, float)>& animate) {
    constexpr float kFramesPerSecond = 30;
    constexpr long kFewestSteps = 12; // Keeps a whole turn within a short clip smooth.
    const long steps = std::max(std::lround(seconds * kFramesPerSecond), kFewestSteps);
    Clip clip{std::move(clipName), seconds};
    // Each frame starts at rest, so `animate` must build the full pose for its phase. One second
    // gives 31 frames, as both ends are recorded.
    for (long i = 0; i <= steps; ++i) animate(clip.frames.emplace_back(nodes.size()), static_cast<float>(i) / steps);
    clips.push_back(std::move(clip));
}

} // namespace art
