#pragma once

#include "foundation/objects/Singleton.h"

namespace platform {
class ParticleSystem;
}

namespace TavroZumbit {

/// Switches the look of a shield around the group. It stops no damage.
class ShieldManager final : public Singleton<ShieldManager> {
public:
    void ActivateShield();
    void DeactivateShield();
    Routine ShieldDuration();

    Ref<ParticleSystem> shieldVisual;
    bool isShieldActive = false;
};

} // namespace TavroZumbit
