/*
 * Turns pointer and touch input into sideways distances and applies them to the root, the car, the
 * lead's animation and the camera. A mode reads a drag, bounds the resulting position, then sends
 * the group there. The limits and speeds come from the GamePlayManager's current segment.
 */
#include "battle/movement/Steering.h"

#include "battle/level/GamePlayManager.h"
#include "battle/units/CarController.h"
#include "battle/units/Player.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "screens/tutorial/FTUE_Manager.h"

namespace TavroZumbit::steering {
namespace {

constexpr float kUnitsPerAxisStep = 0.25f;
constexpr float kUnitsPerPixel = 0.01f;

const EachSagmentData& Segment() {
    return GamePlayManager::instance->m_CurrentSagmentData;
}

} // namespace

std::optional<float> PointerDrag() {
    const Input& input = Use<Input>();
    // Empty means not held, while a pointer held still gives 0. Callers rely on the difference to
    // tell whether the player is touching the controls.
    if (!input.IsPointerHeld()) return {};
    return input.Axis("Mouse X") * Segment().horizontalSpeed * kUnitsPerAxisStep;
}

std::optional<float> TouchDrag() {
    const Vec2 pixels = Use<Input>().StepDrag();
    if (pixels == Vec2{}) return {};
    // A drag of 20 pixels at a horizontalSpeed of 2 gives 0.4 units.
    return pixels.x * kUnitsPerPixel * Segment().horizontalSpeed;
}

void Lean(Player& character, float input) {
    character.xMove(std::abs(input) > character.movementThreshold ? glm::sign(input) : 0);
}

Vec3 BoundedFromRoot(Vec3 motion) {
    Vec3 position = GamePlayManager::instance->Root().Position() + motion;
    // With bounds of -3 and 3, a root at x 2.5 moved by 1 stops at 3. Height and z pass unbounded.
    position.x = Clamp(position.x, Segment().MinValue, Segment().MaxValue);
    return position;
}

void SteerCar(float input, Vec3 target) {
    const GamePlayManager& level = *GamePlayManager::instance;
    if (level.carController) level.carController->CarMovement(input, target);
}

void MoveRoot(Vec3 target) {
    GamePlayManager::instance->AllCharacter->MovePosition(target);
}

void MoveGroup(Vec3 target, float input) {
    SteerCar(input, target);
    MoveRoot(target);
}

void DismissTutorial() {
    if (FTUE_Manager::instance->IsIntroStart) FTUE_Manager::instance->HideIntro();
}

void EaseCamera(Camera* camera, Vec3 position, float share, TurnBlend blend) {
    if (!camera) return;
    SceneObject& eye = camera->Object();
    eye.SetPosition(Lerp(eye.Position(), position, Clamp01(share)));
    eye.SetRotation(blend(eye.Rotation(), Euler(Segment().CameraAngle), share));
}

} // namespace TavroZumbit::steering
