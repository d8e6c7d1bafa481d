#include "platform/ui/ScrollView.h"

#include "platform/ui/Layout.h"

namespace platform {
namespace {

/// The share of its speed that a glide still has after a second.
constexpr float kGlideKept = 0.135f;
constexpr float kSpringSeconds = 0.1f;
/// Slower than this many pixels a second is standing still.
constexpr float kRestingSpeed = 2;
/// How stiffly the content follows the pointer just past an end.
constexpr float kStretchRate = 0.55f;
/// How quickly, per second, the speed at release forgets the earlier part of a drag.
constexpr float kSpeedSmoothing = 15;

/// How far the content goes past an end when the pointer has gone `pull`: never as far as `limit`.
float Stretched(float pull, float limit) {
    return Ratio(pull * kStretchRate * limit, std::abs(pull) * kStretchRate + limit);
}

} // namespace

float ScrollView::NormalizedPosition() {
    Fit();
    return normalized;
}

void ScrollView::SetNormalizedPosition(float position) {
    normalized = position;
    velocity = 0;
    Fit();
    ScrollTo(position * range);
}

void ScrollView::OnFrame() {
    const float seconds = GameClock().unscaledDelta;
    if (dragging) {
        velocity = Lerp(velocity, Ratio(scrolled - scrolledLastFrame, seconds), Clamp01(seconds * kSpeedSmoothing));
    } else {
        Glide(seconds);
    }
    scrolledLastFrame = scrolled;
}

bool ScrollView::AcceptsDrag(Vec2 travel) const {
    return (std::abs(travel.x) > std::abs(travel.y)) == (axis == Axis::Horizontal);
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    Fit();
    dragging = true;
    velocity = 0;
    dragOrigin = scrolled - Along(GetRect().ScreenToLocal(pointer.position));
    onBeginDrag();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float wanted = dragOrigin + Along(GetRect().ScreenToLocal(pointer.position));
    const float within = Clamp(wanted, 0, range);
    ScrollTo(within + (elastic ? Stretched(wanted - within, Length(GetRect())) : 0));
}

void ScrollView::OnEndDrag(const Pointer&) {
    dragging = false;
    if (!inertia) velocity = 0;
    onEndDrag();
}

void ScrollView::Fit() {
    if (!content) return;
    if (auto* layout = content->Object().Find<Layout>()) layout->Apply();
    const float newRange = std::max(Length(*content) - Length(GetRect()), 0.0f);
    if (newRange != range) scrolled = normalized * newRange;
    range = newRange;
    PlaceContent();
}

void ScrollView::ScrollTo(float pixels) {
    scrolled = pixels;
    if (range > 0) normalized = pixels / range;
    if (content) PlaceContent();
}

// Content that is smaller than the view rests in it as its pivot says.
void ScrollView::PlaceContent() {
    const Rect& view = GetRect().Area();
    const Rect& area = content->Area();
    const float spare = std::max(Length(GetRect()) - Length(*content), 0.0f);
    Vec3 position = content->Object().LocalPosition();
    if (axis == Axis::Horizontal) {
        position.x = view.min.x - area.min.x + spare * content->Pivot().x - scrolled;
    } else {
        position.y = view.max.y - area.max.y - spare * (1 - content->Pivot().y) + scrolled;
    }
    content->Object().SetLocalPosition(position);
}

void ScrollView::Glide(float seconds) {
    const float within = Clamp(scrolled, 0, range);
    if (scrolled != within) {
        const float next = SmoothDamp(scrolled, within, velocity, kSpringSeconds, seconds);
        const bool arrived = !elastic || (std::abs(velocity) < kRestingSpeed && std::abs(next - within) < 1);
        if (arrived) velocity = 0;
        ScrollTo(arrived ? within : next);
    } else if (inertia && std::abs(velocity) >= kRestingSpeed) {
        velocity *= std::pow(kGlideKept, seconds);
        const float next = scrolled + velocity * seconds;
        ScrollTo(elastic ? next : Clamp(next, 0, range));
    }
}

} // namespace platform
