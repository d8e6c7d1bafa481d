#pragma once

#include <set>
#include <string>
#include <vector>

namespace platform {

/// What the next drawn frame is to prepare. Asking twice counts once, so a run that never draws gathers little.
struct Preloads {
    struct Glyphs {
        std::string characters;
        float outlineWidth;
        float largest;

        auto operator<=>(const Glyphs&) const = default;
    };

    std::vector<std::string> sprites; ///< Rasterised in the background, in this order.
    bool awaitsSprites = false;       ///< The frame waits until all that were ever asked for are ready.
    std::set<std::string> tiles;
    std::set<Glyphs> glyphs;
};

} // namespace platform
