#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

/// Turns clicks on the graphics of its object, and of those below it, into an event. It has no look of its own.
class Button final : public Component, public PointerDownHandler, public PointerClickHandler {
public:
    bool interactable = true; ///< When cleared, it still takes the tap but does nothing.
    Event<> onClick;

private:
    /// Keeps the press from the objects above.
    void OnPointerDown(const Pointer&) override {}
    void OnPointerClick(const Pointer&) override {
        if (interactable) onClick();
    }
};

} // namespace platform
