/*
 * Holds a value between 0 and its maximum and shows it through the fill's right anchor; drags and
 * a new maximum go through SetValue too, so the limits and the bar follow.
 */
#include "platform/ui/Slider.h"

namespace platform {

void Slider::SetValue(float newValue) {
    value = Clamp(newValue, 0, maxValue);
    if (!fill) return;
    fill->SetAnchors(anchor::kBottomLeft, {Ratio(value, maxValue), 1});
    fill->Object().SetActive(value > 0);
}

void Slider::SetMaxValue(float newMax) {
    maxValue = std::max(newMax, 0.0f);
    SetValue(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    // Measures the fill's parent, because the fill's own width changes with the value.
    const UiRect& track = UiRect::Of(fill ? *fill->Object().Parent() : Object());
    SetValue(maxValue * Ratio(track.ScreenToLocal(pointer.position).x - track.Area().min.x, track.Width()));
}

} // namespace platform
