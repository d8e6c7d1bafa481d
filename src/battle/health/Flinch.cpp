/*
 * Builds two-step tweens that go to an extreme and return to rest, with a handle from the caller
 * through which the next hit can finish the running step.
 */
#include "battle/health/Flinch.h"

#include "foundation/StaticData.h"

namespace TavroZumbit {
namespace {

constexpr float kFlashHalfSeconds = 0.1f;

Tween ScaleTo(SceneObject& object, Vec3 scale) {
    return tween::Scale(object, scale, StaticData::boosterScaleTime).Ease(Ease::InOutBack);
}

Tween TintTo(Renderer& renderer, const ColorFlash& flash, Color color) {
    // The flash is captured by value because the tween outlives the call, and callers pass a
    // temporary.
    const auto get = [&renderer, flash] { return renderer.materials.front().*flash.property; };
    const auto set = [&renderer, flash](Color value) { renderer.materials.front().*flash.property = value; };
    return tween::Value(renderer, get, set, color, kFlashHalfSeconds).Ease(flash.ease);
}

} // namespace

void Pulse(Tween& running, SceneObject& object, Vec3 restScale, float swell) {
    // Completing runs the callback below, which assigns to `running`; the copy keeps the handle in
    // use from being replaced during its own call.
    Tween(running).Complete();
    running = ScaleTo(object, restScale * swell).Then([&, restScale] { running = ScaleTo(object, restScale); });
}

void Flash(Tween& running, Renderer& renderer, const ColorFlash& flash) {
    running.Complete();
    running = TintTo(renderer, flash, flash.peak).Then([&renderer, flash] { TintTo(renderer, flash, flash.rest); });
}

} // namespace TavroZumbit
