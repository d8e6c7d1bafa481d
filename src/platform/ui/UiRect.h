#pragma once

#include "platform/scene/SceneObject.h"

namespace platform {

/// Anchors and pivots, as shares of a rectangle from its lower left corner.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace anchor

/// The rectangle of an object on a canvas, placed by anchors in its parent's. The object's origin is at the pivot.
/// The anchored position is a view of the object's local position: either may be set, and both are right at once.
/// It starts 100 square, anchored and pivoted at the centre.
class UiRect final : public Component {
public:
    /// The object's rectangle, which is added if it has none.
    static UiRect& Of(SceneObject& object);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - anchorPoint; }
    UiRect& SetAnchoredPosition(Vec2 position);
    UiRect& SetAnchoredY(float y) { return SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// How much larger it is than the space between its anchors: its whole size, when they are together.
    UiRect& SetSizeOffset(Vec2 offset);
    Vec2 Size() const { return area.Size(); }
    /// Gives it this size now, wherever its anchors are.
    UiRect& SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// In the object's local space.
    const Rect& Area() const { return area; }

    /// These keep the anchored position and the size offset.
    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetPivot(Vec2 share);
    Vec2 Pivot() const { return pivot; }

    /// Puts anchors and pivot at `anchor`, and sets the anchored position and size.
    UiRect& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent but for these margins.
    UiRect& Stretch(float left, float top, float right, float bottom);
    UiRect& Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }

    /// The point of its local space that is seen at a point of the reference screen.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// Where its middle is on the reference screen.
    Vec2 ScreenCenter() const;

private:
    void OnCreate() override { Refresh(); }
    void OnParentChanged(Keep keep) override;

    Rect AnchorArea() const;
    /// Follows a change of its own settings or of its parent's rectangle.
    UiRect& Refresh();

    Vec2 anchorMin = anchor::kCenter;
    Vec2 anchorMax = anchor::kCenter;
    Vec2 pivot = anchor::kCenter;
    Vec2 sizeOffset{100};
    Vec2 anchorPoint; ///< The local position at which the anchored position is zero.
    Rect area{Vec2(-50), Vec2(50)};
};

} // namespace platform
