#pragma once
// What is painted over the finished world: canvases, and the effects and figures that sort among them.

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Painter;

/// A place in the painting order: by layer, then by order, then by place in the hierarchy.
struct Sorting {
    std::string layer = "Default";
    int order = 0;
};

/// A component adds itself to Use<Overlays>() when enabled, and removes itself when disabled.
class Overlay {
public:
    virtual Sorting OverlaySorting() const = 0;
    /// The painter comes in screen space and without a clip.
    virtual void PaintOverlay(Painter& painter) = 0;

protected:
    ~Overlay() = default;
};

/// The base of canvases. The local space of the topmost one above an object is the screen, in reference pixels from
/// its centre. No overlay is shown below a disabled one.
class ScreenPlane : public Component {};

/// The topmost screen plane on or above `object`; null when it is on no canvas.
ScreenPlane* RootPlane(const SceneObject& object);
/// From the local space of an object on a canvas to the painter's screen space. It is made of local poses alone, so
/// it holds still however the camera moves.
Mat4 LocalToScreen(const SceneObject& object);

class Overlays {
public:
    void Add(const Component& owner, Overlay& overlay) { entries.push_back({&owner, &overlay}); }
    void Remove(const Overlay& overlay);

    /// Those that are shown, the bottom one first.
    std::vector<Overlay*> Sorted() const;
    /// Paints them in that order, and flushes.
    void Paint(Painter& painter) const;

    /// The sorting layers, the bottom one first. Sorting on any other is a Failure.
    std::vector<std::string> layers{"Default", "HealthBarLayer", "UI", "Loading", "FTUE"};
    /// Raised after the topmost overlay has been painted.
    Event<Painter&> onPainted;

private:
    struct Entry {
        const Component* owner;
        Overlay* overlay;
    };

    std::vector<Entry> entries;
};

} // namespace platform
