#pragma once

#include "platform/paint/Lettering.h"

namespace platform {

/// Where a label's letters and inline sprites go, from the lower left corner of its box.
struct TextLayout {
    struct Letter {
        char32_t character;
        Vec2 pen; ///< On the baseline.
        float em;
    };

    struct Icon {
        Sprite sprite;
        Rect area;
    };

    TextLayout(const TextSettings& settings, Vec2 box);

    std::vector<Letter> letters; ///< Without the spaces.
    std::vector<Icon> icons;
    Vec2 size;
};

/// `text` without its size and sprite tags. Anything else in angle brackets is text.
std::string WithoutTags(std::string_view text);

} // namespace platform
