#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

/// A floating stick: it appears wherever its rectangle is pressed. When it is switched on under a finger that is
/// already down, it appears there.
class Joystick final : public Graphic, public PointerDownHandler, public PointerUpHandler {
public:
    Ref<UiRect> ring;   ///< A child, shown only during a press. Its radius is a full push.
    Ref<UiRect> handle; ///< A child of the ring, anchored at its centre.

    /// Each from -1 to 1, and together no longer than 1.
    float Horizontal() const { return push.x; }
    float Vertical() const { return push.y; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Release(); }
    void OnPointerDown(const Pointer& pointer) override { Grab(pointer.position); }
    void OnPointerUp(const Pointer&) override { Release(); }
    void OnPointerCancel() override { Release(); }

    void Grab(Vec2 screenPoint);
    void Release();

    Vec2 push;
    bool held = false;
};

} // namespace platform
