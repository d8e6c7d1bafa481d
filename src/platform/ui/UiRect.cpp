/*
 * Computes rectangles from anchors, pivot and size offset. The setters of these store the new
 * setting and call Refresh, which derives the area, shifts the object to keep its anchored
 * position, and passes a changed area on to the children. The position is stored only as the
 * object's local position; `anchorPoint` converts between that and the anchored one.
 */
#include "platform/ui/UiRect.h"

#include "platform/input/Input.h"
#include "platform/paint/Overlays.h"
#include "platform/paint/Rects.h"

namespace platform {
namespace {

bool IsRootCanvas(const SceneObject& object) {
    const auto* plane = object.Find<ScreenPlane>();
    return plane && plane == RootPlane(object);
}

const Rect kRootArea{-kReferenceScreen / 2.0f, kReferenceScreen / 2.0f};

} // namespace

UiRect& UiRect::Of(SceneObject& object) {
    auto* rect = object.Find<UiRect>();
    return (rect ? *rect : object.Add<UiRect>()).Refresh();
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(Vec3(anchorPoint + position, Object().LocalPosition().z));
    return *this;
}

UiRect& UiRect::SetSizeOffset(Vec2 offset) {
    sizeOffset = offset;
    return Refresh();
}

UiRect& UiRect::SetSize(Vec2 size) {
    // With anchors 400 apart, a size of 300 becomes an offset of -100. It is worked out once, so
    // the size still follows the parent later.
    return SetSizeOffset(size - AnchorArea().Size());
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return Refresh();
}

UiRect& UiRect::SetPivot(Vec2 share) {
    pivot = share;
    return Refresh();
}

UiRect& UiRect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    return SetSizeOffset(size).SetAnchoredPosition(position);
}

UiRect& UiRect::Stretch(float left, float top, float right, float bottom) {
    anchorMin = anchor::kBottomLeft;
    anchorMax = anchor::kTopRight;
    const Vec2 margins{left + right, top + bottom};
    // The position is that of the pivot, not of a corner. With margins of 10 left and 30 right and
    // a pivot of 0.5, x is 10 - 20 = -10.
    return SetSizeOffset(-margins).SetAnchoredPosition(Vec2(left, bottom) - margins * pivot);
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    // Where the screen point has no counterpart on the plane, the result is the local origin.
    return PointOnPlane(LocalToScreen(Object()), screenPoint).value_or(Vec2{});
}

Vec2 UiRect::ScreenCenter() const {
    return LocalToScreen(Object()) * Vec4(area.Center(), 0, 1);
}

void UiRect::OnParentChanged(Keep keep) {
    // Refresh keeps the anchored position and so may move the object under its new parent. To keep
    // the world pose, the local position is put back, and the anchored position changes instead.
    const Vec3 position = Object().LocalPosition();
    Refresh();
    if (keep == Keep::WorldPose) Object().SetLocalPosition(position);
}

Rect UiRect::AnchorArea() const {
    const SceneObject* parent = Object().Parent();
    if (!parent) return {};
    const auto* parentRect = parent->Find<UiRect>();
    // A parent that is neither a root canvas nor has a rectangle counts as an empty one at its own
    // origin.
    const Rect frame = IsRootCanvas(*parent) ? kRootArea : parentRect ? parentRect->area : Rect{};
    return {PointIn(frame, anchorMin), PointIn(frame, anchorMax)};
}

UiRect& UiRect::Refresh() {
    const Rect before = area;
    if (IsRootCanvas(Object())) {
        area = kRootArea;
    } else {
        const Rect anchors = AnchorArea();
        const Vec2 size = anchors.Size() + sizeOffset;
        // The pivot is the local origin: a width of 100 with a pivot of 0.25 spans -25 to 75.
        area = {-size * pivot, size * (1.0f - pivot)};
        if (const Vec2 point = PointIn(anchors, pivot); point != anchorPoint) {
            // Must be read before `anchorPoint` changes, since AnchoredPosition subtracts it.
            const Vec2 position = AnchoredPosition();
            anchorPoint = point;
            SetAnchoredPosition(position);
        }
    }
    // Children depend on this area alone, and a mere move carries them along, so the descent ends
    // where the area is unchanged.
    if (area.min == before.min && area.max == before.max) return *this;
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->Find<UiRect>()) rect->Refresh();
    }
    return *this;
}

} // namespace platform
