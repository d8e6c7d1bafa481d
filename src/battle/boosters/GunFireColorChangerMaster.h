#pragma once

#include <string>
#include <vector>

#include "foundation/Game.h"
#include "platform/effects/Gradient.h"

namespace platform {
class ParticleSystem;
}

namespace TavroZumbit {

/// Tints the particle systems of a booster's effect.
class GunFireColorChangerMaster final : public Component {
public:
    struct colorChange {
        std::string Name;
        std::vector<Ref<ParticleSystem>> colored_ParticleSystem;
        Gradient Gradient_custom;
    };

    /// Moves every colour of every gradient halfway to `targetColor`.
    void ChangeColor(Color targetColor);

    float Speed_custom = 1;
    std::vector<colorChange> colorChangeList;
    bool applyChanges = false;      ///< On the next frame.
    bool Keep_applyChanges = false; ///< On every frame.

private:
    void OnFrame() override;
};

} // namespace TavroZumbit
