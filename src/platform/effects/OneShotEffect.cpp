/*
 * Schedules the destruction once, at creation, from the longest RunSeconds found; settings changed
 * later do not move it.
 */
#include "platform/effects/OneShotEffect.h"

#include "platform/effects/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void OneShotEffect::OnCreate() {
    float seconds = 0;
    for (const ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>()) {
        seconds = std::max(seconds, system->RunSeconds());
    }
    Object().Destroy(seconds);
}

} // namespace platform
