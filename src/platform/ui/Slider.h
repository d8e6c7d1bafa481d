#pragma once

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiRect.h"

namespace platform {

/// A value from 0 to a maximum, shown as a bar that grows from the left.
class Slider final : public Component, public DragHandler {
public:
    /// Spans the value's share of its parent, and is hidden at 0.
    Ref<UiRect> fill;
    bool interactable = false; ///< Whether the player can drag it.

    float Value() const { return value; }
    /// Limited to the range.
    void SetValue(float newValue);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float newMax);

private:
    void OnEnable() override { SetValue(value); }
    bool AcceptsDrag(Vec2) const override { return interactable; }
    void OnDrag(const Pointer& pointer) override;

    float value = 0;
    float maxValue = 1;
};

} // namespace platform
