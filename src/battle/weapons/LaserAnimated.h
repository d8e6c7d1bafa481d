#pragma once

#include <string>

#include "foundation/Game.h"

namespace TavroZumbit {

/// Scrolls the texture of the beam that its object draws.
class LaserAnimated final : public Component {
public:
    int materialIndex = 0;
    Vec2 uvAnimationRate{1, 0};
    std::string textureName = "_MainTex";
    Vec2 uvOffset;

private:
    void OnAfterFrame() override;
};

} // namespace TavroZumbit
