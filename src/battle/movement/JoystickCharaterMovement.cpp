#include "battle/movement/JoystickCharaterMovement.h"

#include "battle/level/GamePlayManager.h"
#include "battle/movement/Steering.h"
#include "battle/road/SegmentData.h"
#include "battle/units/Player.h"
#include "platform/ui/Joystick.h"

namespace TavroZumbit {
namespace {

/// Units a second for each unit of the segment's sideways speed.
constexpr float kPace = 0.25f;
/// The furthest that the stick takes the lead's blend.
constexpr float kStrollBlend = 0.1f;

} // namespace

void JoystickCharaterMovement::Move(Player& character, float deltaTime) {
    if (!joystick) return;
    character.m_IsMoving = true;

    const EachSagmentData& segment = GamePlayManager::instance->m_CurrentSagmentData;
    const Vec3 stick{joystick->Horizontal(), 0, joystick->Vertical()};
    _targetPosition = steering::BoundedFromRoot(Normalized(stick) * (segment.horizontalSpeed * kPace * deltaTime));
    _targetPosition.z = Clamp(_targetPosition.z, segment.BottomValue, segment.TopValue);

    character.zMove(Clamp(stick.z, -kStrollBlend, kStrollBlend));
    character.xMove(Clamp(stick.x, -kStrollBlend, kStrollBlend));
    steering::MoveRoot(_targetPosition);
    steering::SteerCar(stick.x, _targetPosition);
    if (stick.x != 0 && stick.z != 0) steering::DismissTutorial();
}

void JoystickCharaterMovement::CameraFollow(Player&, Camera* camera, float deltaTime) {
    // It frames the whole segment, not the units.
    const GamePlayManager& level = *GamePlayManager::instance;
    const Vec3 goal = level.CurrentPlayerSagment->Object().Position() + level.m_CurrentSagmentData.CameraPos;
    steering::EaseCamera(camera, {0, goal.y, goal.z}, deltaTime, Nlerp);
}

} // namespace TavroZumbit
