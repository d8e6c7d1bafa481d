#pragma once

#include "foundation/Game.h"

namespace platform {
class TrailRenderer;
}

namespace TavroZumbit {

/// A wheel's skid mark: drawn only while the car turns hard.
class SkidTrail final : public Component {
public:
    float _persistTime = 0; ///< Seconds a mark stays on the road.
    Ref<TrailRenderer> trailEffect;

private:
    void OnFirstFrame() override;
};

} // namespace TavroZumbit
