/*
 * Looks up a graphic's rectangle on first use and keeps it for later calls.
 */
#include "platform/ui/Graphic.h"

namespace platform {

UiRect& Graphic::GetRect() const {
    if (!rect) rect = UiRect::Of(Object());
    return *rect;
}

} // namespace platform
