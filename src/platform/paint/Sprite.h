#pragma once

#include <string>

#include "platform/core/Math.h"

namespace platform {

/// The margins of a sliced sprite that keep their size while the middle stretches, in reference pixels.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// Names a picture of assets/sprites, such as "icons/coin". Without a name it is "no sprite", and paints plain white.
/// Its file is read when first needed; a missing or broken one is a Failure that names it.
struct Sprite {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;

    /// The native size in reference pixels; zero for no sprite.
    Vec2 Size() const;
    /// All zero unless the file has a `data-slice`.
    Borders Slice() const;
    /// Has the picture prepared in the background, so that its first use is no hitch.
    void Preload() const;
};

} // namespace platform
