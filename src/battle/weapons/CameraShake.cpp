/*
 * Jolts the object at random for a set time, then puts it back where it stood when enabled.
 */
#include "battle/weapons/CameraShake.h"

namespace TavroZumbit {

void CameraShake::OnEnable() {
    originalPosition = Object().LocalPosition();
}

Routine CameraShake::ShakeCoroutine() {
    for (float elapsed = 0; elapsed < shakeDuration; elapsed += GameClock().delta) {
        const Vec3 jolt{Dice().Float(-1, 1), Dice().Float(-1, 1), 0};
        // Each jolt starts from the saved position, so offsets never add up.
        Object().SetLocalPosition(originalPosition + jolt * shakeMagnitude);
        co_await NextFrame{};
    }
    Object().SetLocalPosition(originalPosition);
}

} // namespace TavroZumbit
