/*
 * Replays one shared particle effect at the spot where the pointer goes down, so a new touch moves
 * the effect instead of creating another.
 */
#include "screens/feedback/TouchSystem.h"

#include "battle/level/GamePlayManager.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace TavroZumbit {
namespace {

constexpr float kDistanceFromCamera = 10;

} // namespace

void TouchSystem::OnFrame() {
    if (GamePlayManager::instance && GamePlayManager::instance->_gameState == GameState::Playing) return;
    const Input& input = Use<Input>();
    const Camera* camera = Camera::Main();
    if (!input.PointerWentDown() || !camera) return;
    // A screen point has no depth of its own, so a fixed distance in front of the camera is
    // supplied to get a world position.
    touchEffect->Object().SetPosition(camera->ScreenToWorld({input.PointerPosition(), kDistanceFromCamera}));
    touchEffect->Play();
}

} // namespace TavroZumbit
