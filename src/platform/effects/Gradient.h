#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// A colour that changes over a time from 0 to 1. Keys are in order of time; without any it is opaque white.
struct Gradient {
    struct ColorKey {
        Color color; ///< Its alpha is not used.
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    /// Through `colors` at even intervals, and fading to nothing from `fadeStart` on.
    static Gradient Fading(std::initializer_list<Color> colors = {kWhite}, float fadeStart = 0.5f);

    Color At(float time) const;
};

} // namespace platform
