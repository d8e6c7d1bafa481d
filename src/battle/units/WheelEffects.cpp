/*
 * Spawns a trail at this object's origin and remembers the newest one.
 */
#include "battle/units/WheelEffects.h"

#include "platform/effects/TrailRenderer.h"

namespace TavroZumbit {

void WheelEffects::StartSkidTrail() {
    _skidTrail = skidTrailPf.Instantiate(Object()).SetLocalPosition({}).Get<TrailRenderer>();
}

} // namespace TavroZumbit
