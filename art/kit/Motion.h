#pragma once

#include <initializer_list>
#include <vector>

#include "kit/Space.h"

namespace art {

/// How far one node is from its place at rest.
struct NodePose {
    Vec3 offset;
    glm::quat rotation;
    Vec3 scale{1};
};

/// One moment of a clip. Every call adds to those before it, so movements can be layered.
class Pose {
public:
    explicit Pose(size_t nodeCount) : nodes(nodeCount) {}

    void Move(int node, Vec3 offset) { nodes.at(node).offset += offset; }
    void Turn(int node, Vec3 degrees) { nodes.at(node).rotation = Euler(degrees) * nodes.at(node).rotation; }
    void Scale(int node, Vec3 factors) { nodes.at(node).scale *= factors; }

    /// Makes the node taller by the share `amount`, or squashes it if that is negative, and keeps its volume.
    void Stretch(int node, float amount);

    std::vector<NodePose> nodes;
};

struct Key {
    float time;
    float value;
};

/// The value at `time` of a curve that eases from key to key, and holds before the first and after the last.
float Keyed(float time, std::initializer_list<Key> keys);

/// A sine wave that repeats whenever `cycles` grows by 1.
float Wave(float cycles);

/// A bouncing ball's height, 0 to 1: on the ground whenever `cycles` is whole.
float Hop(float cycles);

} // namespace art
