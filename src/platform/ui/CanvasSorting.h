#pragma once

#include "platform/paint/Overlays.h"

namespace platform {

/// The sorting of the canvas in whose turn `object` is painted; the default when it is on none.
Sorting CanvasSorting(const SceneObject& object);

} // namespace platform
