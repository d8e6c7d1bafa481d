#pragma once

#include "platform/effects/Gradient.h"
#include "platform/effects/RibbonRenderer.h"

namespace platform {

/// A strip along the way that its object has been drawn: a skid mark or a tracer.
class TrailRenderer final : public RibbonRenderer {
public:
    bool emitting = true; ///< Switching it off and on leaves a gap.
    float lifetime = 1;   ///< Seconds that a point stays.
    float spacing = 0.5f; ///< The least distance between points.
    Gradient colorOverLife = Gradient::Fading();

private:
    struct Point {
        Vec3 position;
        double time;
        float distance; ///< Travelled up to here.
        bool isJoined;  ///< To the point before.
    };

    void OnAfterFrame() override;
    void OnDisable() override;
    void PaintInWorld(Painter& painter) override;

    std::vector<Point> points; ///< Oldest first. While it emits, the last one keeps up with the object.
    bool wasEmitting = false;
};

} // namespace platform
