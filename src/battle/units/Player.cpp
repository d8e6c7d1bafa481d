/*
 * Looks up two animator parameters by name once, on creation, and then reads and eases the run
 * blend through their ids.
 */
#include "battle/units/Player.h"

#include "platform/animation/Animator.h"

namespace TavroZumbit {
namespace {

constexpr float kBlendDampSeconds = 0.05f;

} // namespace

void Player::OnCreate() {
    xMoveHash = Animator::Id("xMove");
    zMoveHash = Animator::Id("zMove");
}

float Player::xMove() const {
    return controllerAnim->GetFloat(xMoveHash);
}

void Player::xMove(float value) {
    // The damping counts one physics step per call, so this has to be repeated each step.
    controllerAnim->SetFloat(xMoveHash, value, kBlendDampSeconds, kPhysicsStepSeconds);
}

float Player::zMove() const {
    return controllerAnim->GetFloat(zMoveHash);
}

void Player::zMove(float value) {
    controllerAnim->SetFloat(zMoveHash, value, kBlendDampSeconds, kPhysicsStepSeconds);
}

} // namespace TavroZumbit
