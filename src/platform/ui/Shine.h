#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

/// While enabled, sweeps a highlight over the Image of its object, again and again. Add it after the image.
class Shine final : public Graphic {
public:
    Shine() { takesHits = false; }

    float sweepSeconds = 0.7f;
    float pauseSeconds = 1.3f;

    void Paint(Painter& painter, const Mat4& toScreen, Color tint) const override;

private:
    void OnEnable() override;

    double startTime = 0;
};

} // namespace platform
