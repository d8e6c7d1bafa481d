// A scene object's pose. World values are worked out when first read after a change.

#include "platform/scene/SceneObject.h"

namespace platform {

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return *this;
    // Several moves within one step add up, so `move` spans the whole step.
    if (StepMotion* recorded = MotionToRecord()) recorded->move += position - localPosition;
    localPosition = position;
    InvalidatePose();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    rotation = Normalized(rotation);
    if (rotation == localRotation) return *this;
    // The new turn goes on the left, which keeps `turn` times the rotation before the step equal
    // to the current one.
    if (StepMotion* recorded = MotionToRecord()) recorded->turn = rotation * Inverse(localRotation) * recorded->turn;
    localRotation = rotation;
    InvalidatePose();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return *this;
    localScale = scale;
    InvalidatePose();
    return *this;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    return SetLocalRotation(parent ? Inverse(parent->Rotation()) * Normalized(rotation) : rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the pose in reverse order: position, then rotation, then scale.
    const Vec3 scaled = Inverse(localRotation) * (inParent - localPosition);
    return {Ratio(scaled.x, localScale.x), Ratio(scaled.y, localScale.y), Ratio(scaled.z, localScale.z)};
}

const Mat4& SceneObject::DrawnMatrix() const {
    const FrameClock& clock = GameClock();
    if (clock.inPhysicsStep) return WorldMatrix();
    if (drawnFrame != 0 && drawnFrame == clock.frame) return drawnMatrix;

    Vec3 position = localPosition;
    Quat rotation = localRotation;
    // Motion from an earlier step is ignored: the object rested in the latest one and is drawn
    // where it stands.
    if (motion.step == clock.physicsStep) {
        // With a move of 1 that ended at 5 and a fraction of 0.25, this gives 5 - 0.75 = 4.25; at
        // fraction 1 it would be the simulated position itself.
        position -= motion.move * (1 - clock.stepFraction);
        rotation = Nlerp(Inverse(motion.turn), Quat{}, clock.stepFraction) * rotation;
    }
    drawnMatrix = PoseMatrix(position, rotation, localScale);
    if (parent) drawnMatrix = parent->DrawnMatrix() * drawnMatrix;
    drawnFrame = clock.frame;
    return drawnMatrix;
}

void SceneObject::ResolvePose() const {
    worldMatrix = PoseMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        // The parent's cached rotation and scale can be read directly only because `WorldMatrix`
        // above has just brought them up to date.
        worldRotation = parent->worldRotation * localRotation;
        worldScale *= parent->worldScale;
    }
    poseStale = false;
}

void SceneObject::InvalidatePose() {
    // Reading a child's world or drawn pose refreshes its parent's too, so below a stale object
    // with no drawn matrix nothing can be fresh.
    if (poseStale && drawnFrame == 0) return; // Then so is everything below.
    poseStale = true;
    drawnFrame = 0;
    for (SceneObject* child : children) child->InvalidatePose();
}

SceneObject::StepMotion* SceneObject::MotionToRecord() {
    const FrameClock& clock = GameClock();
    if (!clock.inPhysicsStep || placedStep == clock.physicsStep) return nullptr;
    if (motion.step != clock.physicsStep) motion = {.step = clock.physicsStep};
    return &motion;
}

} // namespace platform
