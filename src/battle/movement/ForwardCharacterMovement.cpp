/*
 * Moves the group down the road by the segment's speed on each step, while a drag shifts it
 * sideways. One sideways input feeds the lean, the car and the root alike, and the camera eases
 * towards an offset from that root.
 */
#include "battle/movement/ForwardCharacterMovement.h"

#include "battle/level/GamePlayManager.h"
#include "battle/movement/Steering.h"
#include "battle/units/Player.h"
#include "foundation/StaticData.h"

namespace TavroZumbit {
namespace {

/// The saved tutorial step that follows both drag hints.
constexpr int kDragHintsDone = 5;

/// A player who has steered left needs no hint about dragging.
void SkipDragHints() {
    if (StaticData::playerData.IntroId < kDragHintsDone) StaticData::playerData.IntroId = kDragHintsDone;
}

} // namespace

void ForwardCharacterMovement::Move(Player& character, float /*deltaTime*/) {
    character.m_IsMoving = true;
    character.zMove(1);

    const auto pointer = steering::PointerDrag();
    const auto touch = steering::TouchDrag();
    if (pointer || touch) steering::DismissTutorial();
    // A touch replaces the pointer's value and is not added to it. With neither, the input is 0
    // and the group runs straight on.
    const float input = touch.value_or(pointer.value_or(0));
    steering::Lean(character, input);
    if (input < -character.movementThreshold) SkipDragHints();

    // m_Speed is added whole on each call, so it is a distance per step, not per second.
    _targetPosition = steering::BoundedFromRoot({input, 0, GamePlayManager::instance->m_CurrentSagmentData.m_Speed});
    steering::MoveGroup(_targetPosition, input);
}

void ForwardCharacterMovement::CameraFollow(Player&, Camera* camera, float deltaTime) {
    const Vec3 goal = steering::BoundedFromRoot(GamePlayManager::instance->m_CurrentSagmentData.CameraPos);
    steering::EaseCamera(camera, goal, deltaTime, Slerp);
}

} // namespace TavroZumbit
