/*
 * Poses an arm by two-bone geometry in the torso's resting space. AtRest undoes the pose of the
 * torso and its ancestors for the target, so the solution holds however the body is posed. Reach
 * then places the elbow and writes rotations for the upper arm and forearm alone.
 */
#include "kit/Reach.h"

#include <cmath>

namespace art {
namespace {

/// Takes a point of the posed model to where it would be, carried by `node`, at rest.
Vec3 AtRest(const Model& model, const Pose& pose, int node, Vec3 point) {
    if (node < 0) return point;
    const Vec3 pivot = model.nodes[node].position;
    const auto& [offset, rotation, scale] = pose.nodes[node];
    // The parents are undone first, because their movement was applied last.
    const Vec3 carried = AtRest(model, pose, model.nodes[node].parent, point);
    return pivot + glm::inverse(rotation) * (carried - pivot - offset) / scale;
}

} // namespace

void Reach(const Model& model, Pose& pose, int hand, Vec3 target, Vec3 elbowDirection) {
    constexpr float kFullestStretch = 0.99f;
    const int forearm = model.nodes[hand].parent;
    const int upperArm = model.nodes[forearm].parent;
    const int torso = model.nodes[upperArm].parent;
    const Vec3 shoulder = model.nodes[upperArm].position;
    const Vec3 upperBone = model.nodes[forearm].position - shoulder;
    const Vec3 lowerBone = model.nodes[hand].position - model.nodes[forearm].position;
    const float upper = glm::length(upperBone);
    const float lower = glm::length(lowerBone);

    const Vec3 goal = AtRest(model, pose, torso, target);
    const Vec3 push = AtRest(model, pose, torso, target + elbowDirection) - goal;
    const Vec3 along = glm::normalize(goal - shoulder);
    // Keeps the part of the push at right angles to the arm, so the push must not run parallel to
    // it.
    const Vec3 aside = glm::normalize(push - along * glm::dot(push, along));
    const float span = std::min(glm::distance(goal, shoulder), (upper + lower) * kFullestStretch);
    // Law of cosines: with both bones 1 and span 1, the elbow lies 0.5 along and 0.87 aside.
    const float toElbow = std::min((span * span + upper * upper - lower * lower) / (2 * span), upper);
    const Vec3 elbow = along * toElbow + aside * std::sqrt(upper * upper - toElbow * toElbow);

    const glm::quat lift = TurnBetween(upperBone, elbow);
    pose.nodes[upperArm].rotation = lift;
    // The forearm inherits the upper arm's turn, so that turn is taken off its direction first.
    pose.nodes[forearm].rotation = TurnBetween(lowerBone, glm::inverse(lift) * (along * span - elbow));
}

} // namespace art
