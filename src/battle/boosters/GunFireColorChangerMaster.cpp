/*
 * Blends a colour into the stored gradients at once but hands them to the particle systems in the
 * frame update, so several changes in between cost one copy.
 */
#include "battle/boosters/GunFireColorChangerMaster.h"

#include "platform/effects/ParticleSystem.h"

namespace TavroZumbit {

void GunFireColorChangerMaster::ChangeColor(Color targetColor) {
    for (colorChange& entry : colorChangeList) {
        // Repeated calls close in on the target without reaching it at once: from 0 toward 1, a
        // channel goes to 0.5, then 0.75.
        for (auto& key : entry.Gradient_custom.colorKeys) key.color = Lerp(key.color, targetColor, 0.5f);
    }
    applyChanges = true;
}

void GunFireColorChangerMaster::OnFrame() {
    if (!std::exchange(applyChanges, false) && !Keep_applyChanges) return;
    for (const colorChange& entry : colorChangeList) {
        for (const auto& system : entry.colored_ParticleSystem) {
            if (!system) continue;
            // A system that has no colour over life is left without one.
            if (system->settings.colorOverLife) system->settings.colorOverLife = entry.Gradient_custom;
            system->simulationSpeed = Speed_custom;
        }
    }
}

} // namespace TavroZumbit
