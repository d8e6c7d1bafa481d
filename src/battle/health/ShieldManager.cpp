/*
 * Starts and stops the shield's particle effect, with one flag that turns repeated calls into
 * no-ops and is kept up to date even without a visual; a separate routine switches the shield off
 * after ten seconds.
 */
#include "battle/health/ShieldManager.h"

#include "foundation/utility/Extends.h"
#include "platform/effects/ParticleSystem.h"

namespace TavroZumbit {
namespace {

constexpr float kShieldSeconds = 10;

} // namespace

void ShieldManager::ActivateShield() {
    if (std::exchange(isShieldActive, true) || !shieldVisual) return;
    Extends::SetEnable(shieldVisual);
    shieldVisual->Play();
}

void ShieldManager::DeactivateShield() {
    if (!std::exchange(isShieldActive, false) || !shieldVisual) return;
    shieldVisual->Stop();
    Extends::SetDisable(shieldVisual);
}

Routine ShieldManager::ShieldDuration() {
    co_await Seconds{kShieldSeconds};
    DeactivateShield();
}

} // namespace TavroZumbit
