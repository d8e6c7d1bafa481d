#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

inline const Color kDebugRed{1, 0, 0, 1};
inline const Color kDebugGreen{0, 1, 0, 1};

/// Shows a line in the world for this frame only.
void DrawDebugLine(Vec3 from, Vec3 to, Color color);

} // namespace TavroZumbit
