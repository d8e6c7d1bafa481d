/*
 * Goes through the graphics looking for a single image that hides the whole screen by itself;
 * several that only do so together do not count. Cheap tests of alpha, pose and bounds come before
 * the raster is fetched to see whether it is opaque.
 */
#include "platform/ui/ScreenCover.h"

#include "platform/input/Input.h"
#include "platform/paint/Painter.h"
#include "platform/paint/RasterCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {

/// In reference pixels: what rounding may take from an edge.
constexpr float kSlack = 0.25f;

bool FillsScreen(const Rect& area) {
    return area.min.x <= kSlack && area.min.y <= kSlack && area.max.x >= kReferenceScreen.x - kSlack &&
           area.max.y >= kReferenceScreen.y - kSlack;
}

bool Covers(const Graphic& graphic, const Placement& placement, RasterCache& rasters) {
    const Mat4& pose = placement.toScreen;
    // The bounds of a turned rectangle are larger than the rectangle, so filling the screen with
    // them would prove nothing.
    const bool isUpright = pose[0].y == 0 && pose[1].x == 0;
    if (graphic.color.a * placement.alpha < 1 || !isUpright) return false;
    if (!FillsScreen(BoundsOf(pose, graphic.GetRect().Area()))) return false;
    if (placement.clip && !FillsScreen(*placement.clip)) return false;

    const auto* image = dynamic_cast<const Image*>(&graphic);
    // The sprite's area is tested as well, because an image that keeps its aspect can leave bars
    // inside its rectangle.
    return image && image->fillAmount >= 1 && FillsScreen(BoundsOf(pose, image->SpriteArea())) &&
           rasters.RasterFor(image->sprite, rasters.ScreenScale()).opaque;
}

} // namespace

bool IsScreenCovered(Painter& painter) {
    bool covered = false;
    VisitAllGraphics([&](const Graphic& graphic, const Placement& placement) {
        // After the first cover is found, the remaining graphics are visited but no longer tested.
        covered = covered || Covers(graphic, placement, painter.Rasters());
    });
    return covered;
}

} // namespace platform
