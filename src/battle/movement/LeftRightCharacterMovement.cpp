/*
 * Shifts the group sideways by drag and adds no forward motion. Each step picks one input, touch
 * before pointer, for the lean, the car and the root, and the camera follows at the segment's
 * offset.
 */
#include "battle/movement/LeftRightCharacterMovement.h"

#include "battle/level/GamePlayManager.h"
#include "battle/movement/Steering.h"
#include "battle/units/Player.h"

namespace TavroZumbit {
namespace {

/// The forward blend of a sidestep.
constexpr float kSidestepPace = 0.1f;

} // namespace

void LeftRightCharacterMovement::Move(Player& character, float /*deltaTime*/) {
    character.m_IsMoving = true;
    character.zMove(0);

    const auto pointer = steering::PointerDrag();
    if (pointer) {
        // A held pointer must pass the dead zone before the tutorial goes, while a touch that has
        // moved ends it at once.
        if (std::abs(*pointer) > character.movementThreshold) steering::DismissTutorial();
        // A pointer held still leaves the forward blend at the 0 set above.
        if (*pointer != 0) character.zMove(kSidestepPace);
        character.xMove(glm::sign(*pointer));
    }
    const auto touch = steering::TouchDrag();
    if (touch) steering::DismissTutorial();
    const float input = touch.value_or(pointer.value_or(0));
    steering::Lean(character, input);

    _targetPosition = steering::BoundedFromRoot({input, 0, 0});
    steering::MoveGroup(_targetPosition, input);
}

void LeftRightCharacterMovement::CameraFollow(Player&, Camera* camera, float deltaTime) {
    const Vec3 goal = steering::BoundedFromRoot(GamePlayManager::instance->m_CurrentSagmentData.CameraPos);
    steering::EaseCamera(camera, goal, deltaTime, Nlerp);
}

} // namespace TavroZumbit
