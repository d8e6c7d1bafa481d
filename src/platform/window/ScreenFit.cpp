/*
 * Scales the reference screen by the smaller of the two ratios, so that it fits both ways, and
 * maps window points into it.
 */
#include "platform/window/ScreenFit.h"

#include "platform/input/Input.h"

namespace platform {

ScreenFit::ScreenFit(PixelSize window) : window(window) {
    const Vec2 scales = Vec2(window) / kReferenceScreen;
    // At least one pixel each way, since ToScreen divides by the size.
    size = glm::max(PixelSize(glm::round(kReferenceScreen * std::min(scales.x, scales.y))), 1);
    corner = (window - size) / 2;
}

Vec2 ScreenFit::ToScreen(Vec2 share) const {
    // The share counts down from the top, `corner` up from the bottom, hence the flip. Points in
    // the bars land outside the reference screen.
    const Vec2 pixel = Vec2(share.x, 1 - share.y) * Vec2(window);
    return (pixel - Vec2(corner)) / Vec2(size) * kReferenceScreen;
}

} // namespace platform
