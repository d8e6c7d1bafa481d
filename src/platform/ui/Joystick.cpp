/*
 * Moves a ring under the finger when a press begins and turns the finger's distance from its
 * centre into a push. The press starts through a pointer event or on enabling, and each frame then
 * reads the input directly until release.
 */
#include "platform/ui/Joystick.h"

#include "platform/input/Input.h"

namespace platform {

void Joystick::OnEnable() {
    Release();
    if (const Input& input = Use<Input>(); input.IsPointerHeld()) Grab(input.PointerPosition());
}

void Joystick::OnFrame() {
    if (!held) return;
    const Input& input = Use<Input>();
    if (!input.IsPointerHeld()) return Release();
    const float radius = ring->Width() / 2;
    const Vec2 offset = ring->ScreenToLocal(input.PointerPosition()) - ring->Area().Center();
    // With a radius of 100, an offset of 50 gives a push of 0.5, while 250 gives 1: beyond the
    // ring only the direction counts.
    push = offset / std::max(glm::length(offset), radius);
    if (handle) handle->SetAnchoredPosition(push * radius);
}

void Joystick::Grab(Vec2 screenPoint) {
    held = true;
    // Taking off the centre of the ring's area puts its middle under the finger, wherever its
    // pivot is.
    const Vec2 origin = GetRect().ScreenToLocal(screenPoint) - ring->Area().Center();
    ring->Object().SetLocalPosition(Vec3(origin, 0)).SetActive(true);
}

void Joystick::Release() {
    held = false;
    push = {};
    if (handle) handle->SetAnchoredPosition({});
    if (ring) ring->Object().SetActive(false);
}

} // namespace platform
