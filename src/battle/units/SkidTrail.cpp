/*
 * Gives the trail renderer its mark lifetime on the first frame.
 */
#include "battle/units/SkidTrail.h"

#include "platform/effects/TrailRenderer.h"

namespace TavroZumbit {

void SkidTrail::OnFirstFrame() {
    trailEffect->lifetime = _persistTime;
}

} // namespace TavroZumbit
