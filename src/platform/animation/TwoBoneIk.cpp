/*
 * Turns two bones of a posed model so that the limb's end comes to a target's position. The
 * constructor finds the bones, OnCreate registers with the renderer, and Apply rewrites two local
 * rotations in the pose it is given. It solves the triangle of shoulder, elbow and goal in the
 * model's space, then aims the bones from the top down.
 */
#include "platform/animation/TwoBoneIk.h"

#include "platform/render/Pose.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

/// A limb stops just short of straight, where its bend would have no direction.
constexpr float kFullReach = 0.999f;

/// The shortest turn from one direction to another.
Quat TurnBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    // The sum has half the angle between the directions once normalized: at 90 degrees it is (1,
    // axis), which becomes (0.707, 0.707 axis), a turn of 90 degrees.
    return Normalized(Quat(1 + glm::dot(from, to), glm::cross(from, to)));
}

/// Turns `node` so that its child `next` lies toward `point`, which is in the model's space.
void Aim(Pose& pose, int node, int next, Vec3 point) {
    const NodePose parent = pose.InModel(pose.Data().nodes[node].parent);
    NodePose& local = pose.Local(node);
    const Vec3 inParent = (Inverse(parent.rotation) * (point - parent.position)) / parent.scale;
    // The bone as it is turned now, in the parent's space. The correcting turn is in that space
    // too, so it multiplies the old rotation from the left.
    const Vec3 bone = (local * pose.Local(next)).position - local.position;
    local.rotation = TurnBetween(bone, inParent - local.position) * local.rotation;
}

int ParentBone(const ModelData& model, int node) {
    const int parent = model.nodes[node].parent;
    if (parent == kNoNode)
        Fail("the model \"" + model.name + "\" has no bone above \"" + model.nodes[node].name + "\"");
    return parent;
}

} // namespace

// Each bone is found from the one before, so the members must stay declared in the order end,
// lower, upper.
TwoBoneIk::TwoBoneIk(MeshRenderer& body, std::string_view tip)
    : body(body),
      end(body.Data().NodeIndex(tip)),
      lower(ParentBone(body.Data(), end)),
      upper(ParentBone(body.Data(), lower)) {
    bendDirection = {glm::sign(body.Data().RestInModel(upper).position.x), -1, -0.3f};
}

void TwoBoneIk::OnCreate() {
    body->AddPoser(*this, PoserRank::Constraint);
}

void TwoBoneIk::OnAfterFrame() {
    if (body) body->UpdateNodes();
}

void TwoBoneIk::Apply(Pose& pose) const {
    if (weight <= 0 || !target || !IsLive()) return;
    const Vec3 shoulder = pose.InModel(upper).position;
    const Vec3 elbow = pose.InModel(lower).position;
    const float upperLength = glm::distance(shoulder, elbow);
    const float lowerLength = glm::distance(elbow, pose.InModel(end).position);
    if (upperLength == 0 || lowerLength == 0) return;

    const Vec3 goal = body->Object().ToLocal(target->Position());
    const Vec3 along = Normalized(goal - shoulder);
    // Only the part square to the limb's line is kept, so the elbow's offset does not change the
    // reach.
    const Vec3 aside = Normalized(bendDirection - along * glm::dot(bendDirection, along));
    const float reach = std::min(glm::distance(shoulder, goal), (upperLength + lowerLength) * kFullReach);
    // The law of cosines gives the angle at the shoulder.
    const float cosine = Clamp(
        Ratio(upperLength * upperLength + reach * reach - lowerLength * lowerLength, 2 * upperLength * reach), -1, 1);
    // With bones of 3 and 5 and a reach of 4 the cosine is (9 + 16 - 25) / 24 = 0, so the elbow
    // lies 3 straight aside of the shoulder.
    const Vec3 bentElbow = shoulder + (along * cosine + aside * std::sqrt(1 - cosine * cosine)) * upperLength;

    const Quat animatedUpper = pose.Local(upper).rotation;
    const Quat animatedLower = pose.Local(lower).rotation;
    Aim(pose, upper, lower, bentElbow);
    // This starts from the pose of the upper bone, so it has to follow that bone's turn.
    Aim(pose, lower, end, shoulder + along * reach);
    pose.Local(upper).rotation = Slerp(animatedUpper, pose.Local(upper).rotation, weight);
    pose.Local(lower).rotation = Slerp(animatedLower, pose.Local(lower).rotation, weight);
}

} // namespace platform
