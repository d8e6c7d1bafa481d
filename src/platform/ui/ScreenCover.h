#pragma once

namespace platform {

class Painter;

/// Whether an opaque image fills the screen, so that nothing of the world shows. The painter must have begun.
bool IsScreenCovered(Painter& painter);

} // namespace platform
