#pragma once

#include <set>
#include <string>

namespace platform {

/// What the next drawn frame is to prepare. Asking twice counts once, so a run that never draws gathers little.
struct Preloads {
    struct Glyphs {
        std::string characters;
        float outlineWidth;
        float smallest;
        float largest;

        auto operator<=>(const Glyphs&) const = default;
    };

    std::set<std::string> sprites;
    std::set<Glyphs> glyphs;
};

} // namespace platform
