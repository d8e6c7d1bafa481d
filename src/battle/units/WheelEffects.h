#pragma once

#include "foundation/Game.h"
#include "platform/scene/Template.h"

namespace platform {
class Collider;
class TrailRenderer;
} // namespace platform

namespace TavroZumbit {

/// Where a wheel meets the road, and the trail it leaves there.
class WheelEffects final : public Component {
public:
    void StartSkidTrail();
    void EmitTireSmoke() { StartSkidTrail(); }

    Template skidTrailPf;
    Ref<TrailRenderer> _skidTrail;
    Ref<Collider> _wheelCollider;
};

} // namespace TavroZumbit
