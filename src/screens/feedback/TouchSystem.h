#pragma once

#include "foundation/objects/Singleton.h"

namespace platform {
class ParticleSystem;
} // namespace platform

namespace TavroZumbit {

/// A sparkle wherever a touch begins, except during play.
class TouchSystem final : public SingletonDontDestoy<TouchSystem> {
public:
    Ref<ParticleSystem> touchEffect;

private:
    void OnFrame() override;
};

} // namespace TavroZumbit
