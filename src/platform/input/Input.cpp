#include "platform/input/Input.h"

#include <utility>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

/// Chosen so that the pointer's axis and a touch's pixels steer alike.
constexpr float kAxisPerPixel = 0.04f;
/// Where a press ends that was cut off, so that it clicks nothing.
const Vec2 kOffScreen{-1e4f, -1e4f};

} // namespace

Input::Input() {
    Engine::Current().On(Phase::Input, [this] { BeginFrame(); });
    Engine::Current().On(Phase::StepInput, [this] { stepDrag = std::exchange(gatheredDrag, {}); });
}

void Input::SetCaptured(bool value) {
    captured = value;
    gatheredDrag = {};
}

bool Input::PointerWentDown() const {
    return std::ranges::count(seen.pointer, PointerEvent::Kind::Down, &PointerEvent::kind) > 0;
}

float Input::Axis(std::string_view name) const {
    if (name != "Mouse X") Fail("no input axis named \"" + std::string(name) + "\"");
    return stepDrag.x * kAxisPerPixel;
}

void Input::BeginFrame() {
    raw = std::exchange(fed, {});
    seen = {};
    if (captured) {
        if (std::exchange(held, false)) seen.pointer.push_back({PointerEvent::Kind::Up, kOffScreen});
        return;
    }
    seen = {.pressed = raw.pressed, .released = raw.released, .text = raw.text};
    if (!reportsDebugKey) {
        std::erase(seen.pressed, Key::Debug);
        std::erase(seen.released, Key::Debug);
    }
    for (const PointerEvent& event : raw.pointer) See(event);
}

void Input::See(const PointerEvent& event) {
    // Only a press and what follows it counts: neither a hovering mouse nor a second press.
    if (held == (event.kind == PointerEvent::Kind::Down)) return;
    if (held) gatheredDrag += event.position - position;
    held = event.kind != PointerEvent::Kind::Up;
    position = event.position;
    seen.pointer.push_back(event);
}

} // namespace platform
