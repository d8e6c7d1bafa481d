#pragma once

#include "platform/render/Picture.h"

namespace platform {

/// Where the reference screen lies in a window of any shape: as large as fits, and centred between bars.
struct ScreenFit {
    explicit ScreenFit(PixelSize window);

    /// The point of the reference screen at `share` of the window's width and height from its top left corner.
    Vec2 ToScreen(Vec2 share) const;

    PixelSize window;
    PixelSize size;
    glm::ivec2 corner; ///< The lower left one.
};

} // namespace platform
