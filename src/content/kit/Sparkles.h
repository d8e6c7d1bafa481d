#pragma once
// The particle effects of the screens, in reference pixels.

#include "content/kit/Kit.h"
#include "platform/effects/ParticleSystem.h"

namespace TavroZumbit::kit {

/// A burst of golden stars that flies about `reach` far when it is played.
ParticleSettings StarBurst(int count, float reach);
/// A cannon of confetti, fired along `direction` when it is played.
ParticleSettings Confetti(Vec2 direction);
/// Twinkles that rise from a level line while it plays.
ParticleSettings RisingTwinkles(float width);

} // namespace TavroZumbit::kit
