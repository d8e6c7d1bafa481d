#pragma once
// How things flinch at a hit. Each call first completes `running`, the flinch of the hit before, and then replaces it.

#include "foundation/Game.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace TavroZumbit {

/// Swells `object` to `swell` times `restScale`, and back. `running` must last as long as the object.
void Pulse(Tween& running, SceneObject& object, Vec3 restScale, float swell);

/// One colour of a renderer's first material going to `peak`, and then to `rest`.
struct ColorFlash {
    Color Material::*property;
    Color peak;
    Color rest;
    Ease ease = Ease::OutQuad;
};
void Flash(Tween& running, Renderer& renderer, const ColorFlash& flash);

} // namespace TavroZumbit
