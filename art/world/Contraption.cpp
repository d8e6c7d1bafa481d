/*
 * Makes the moving parts of props, each a mesh at rest, a pivot and a function that gives the pose
 * for a phase of the loop. The functions hold copies of what they need, so they outlive the calls
 * that make them. Offsets count from rest, which is why Riding takes the arm away again.
 */
#include "world/Contraption.h"

namespace art::world {

MovingPart MovingPart::Placed(float scale, Vec3 degrees, Vec3 position) const {
    const glm::quat turn = Euler(degrees);
    // The offset is turned and scaled, but `position` is left out because the mesh at rest already
    // has it. Turning the quaternion's vector part turns its axis and keeps the angle.
    const auto placedPose = [=, unplaced = poseAt](float phase) {
        const NodePose pose = unplaced(phase);
        const Vec3 axis = turn * Vec3(pose.rotation.x, pose.rotation.y, pose.rotation.z);
        return NodePose{turn * pose.offset * scale, glm::quat(pose.rotation.w, axis)};
    };
    return {mesh.Scale(scale).Rotate(degrees).Move(position), turn * pivot * scale + position, placedPose};
}

Mesh Contraption::Whole() const {
    Mesh whole = frame;
    for (const MovingPart& part : parts) whole += part.mesh;
    return whole;
}

MovingPart Turning(const Mesh& mesh, Vec3 hub, Vec3 axis, float turns) {
    return {mesh.Move(hub), hub, [=](float phase) { return NodePose{{}, glm::angleAxis(kTau * turns * phase, axis)}; }};
}

MovingPart Riding(const Mesh& mesh, Vec3 hub, Vec3 arm, float turns) {
    return {mesh.Move(hub + arm), hub + arm,
            [=](float phase) { return NodePose{glm::angleAxis(kTau * turns * phase, kForward) * arm - arm}; }};
}

MovingPart Floating(const Mesh& mesh) {
    const auto [low, high] = mesh.Extent();
    return {
        mesh, (low + high) / 2.0f, [](float phase) {
            return NodePose{{1.2f * Wave(2 * phase), 1.6f * Wave(4 * phase), 0}, Euler({0, 0, 4 * Wave(5 * phase)})};
        }};
}

} // namespace art::world
