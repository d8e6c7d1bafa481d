#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

/// A window, as large as its rectangle, on a larger child that is dragged along one axis. Drags along the other axis
/// go to the scroll view above. When either changes size, the normalised position stays as it was.
class ScrollView final : public Graphic, public DragHandler {
public:
    enum class Axis { Horizontal, Vertical };

    Ref<UiRect> content; ///< A direct child. Its place along the axis belongs to the scroll view.
    Axis axis = Axis::Vertical;
    bool elastic = true; ///< It can be pulled past its ends, and springs back.
    bool inertia = true; ///< It glides on after a drag.
    Event<> onBeginDrag;
    Event<> onEndDrag;

    /// From 0, with the content's left or top end in view, to 1 at its other end; beyond while pulled past an end.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);

    bool ClipsChildren() const override { return true; }

private:
    void OnFrame() override;
    void OnAfterFrame() override { Fit(); }
    bool AcceptsDrag(Vec2 travel) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnDisable() override { dragging = false; }

    /// The component of `v` in the direction in which the content moves as it scrolls on.
    float Along(Vec2 v) const { return axis == Axis::Horizontal ? -v.x : v.y; }
    float Length(const UiRect& of) const { return std::abs(Along(of.Size())); }
    /// Follows a change of either size.
    void Fit();
    void ScrollTo(float pixels);
    void PlaceContent();
    void Glide(float seconds);

    float range = 0;      ///< Pixels from end to end.
    float scrolled = 0;   ///< Pixels from the start.
    float normalized = 0; ///< Kept apart, since it outlives a range of 0.
    float velocity = 0;
    float scrolledLastFrame = 0;
    float dragOrigin = 0; ///< What `scrolled` would be with the pointer at the local origin.
    bool dragging = false;
};

} // namespace platform
