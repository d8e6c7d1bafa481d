#pragma once

#include <list>

#include "platform/core/Math.h"

namespace platform {

class Painter;

/// Something see-through in the world. A component adds itself to Use<WorldPaints>() when enabled, and removes itself
/// when disabled.
class WorldPaint {
public:
    /// The world position by which it is sorted.
    virtual Vec3 PaintPosition() const = 0;
    virtual void PaintInWorld(Painter& painter) = 0;

protected:
    ~WorldPaint() = default;

private:
    friend class WorldPaints;
    std::list<WorldPaint*>::iterator place; ///< Among the paints, while it is added.
};

/// What is painted after the meshes.
class WorldPaints {
public:
    void Add(WorldPaint& paint) { paint.place = paints.insert(paints.end(), &paint); }
    void Remove(WorldPaint& paint) { paints.erase(paint.place); }

    /// Paints everything from back to front, and flushes.
    void Paint(Painter& painter) const;

private:
    std::list<WorldPaint*> paints;
};

} // namespace platform
