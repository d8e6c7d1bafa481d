/*
 * Climbs from an object through its parents to the nearest canvas that sorts itself, and falls
 * back on the default at the root.
 */
#include "platform/ui/CanvasSorting.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

Sorting CanvasSorting(const SceneObject& object) {
    const Canvas* canvas = object.Find<Canvas>();
    if (canvas && canvas->SortsItself()) return canvas->OverlaySorting();
    return object.Parent() ? CanvasSorting(*object.Parent()) : Sorting{};
}

} // namespace platform
