#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace platform {

/// The look of a label's letters. Lengths are shares of the font size. The default is plain.
struct TextStyle {
    Color face = kWhite; ///< Multiplies the label's own colour.
    Color outline = kBlack;
    float outlineWidth = 0; ///< About 0.09 makes a heavy outline.
    Color shadow{0, 0, 0, 0};
    Vec2 shadowOffset{0, -0.07f};

    bool operator==(const TextStyle&) const = default;

    /// Has the next drawn frame prepare these characters for font sizes up to `largest` reference pixels,
    /// so that their first use causes no hitch.
    void Preload(std::string_view characters, float largest) const;
};

} // namespace platform
