/*
 * Scrolls a texture in step with the game clock; the offset grows even while the renderer is
 * disabled.
 */
#include "battle/weapons/LaserAnimated.h"

#include "platform/render/Material.h"

namespace TavroZumbit {

void LaserAnimated::OnAfterFrame() {
    uvOffset += uvAnimationRate * GameClock().delta;
    auto& renderer = Object().Get<Renderer>();
    if (renderer.IsEnabled()) renderer.materials.at(materialIndex).SetTextureOffset(textureName, uvOffset);
}

} // namespace TavroZumbit
