#pragma once

#include <cstdint>
#include <optional>

#include "platform/input/Input.h"
#include "platform/window/ScreenFit.h"

union SDL_Event;

namespace platform {

/// Turns the window's events into the run's Input and its pause notifications.
class WindowEvents {
public:
    /// `pointsAcross` is the window's size in the mouse's units, which on a HiDPI desktop are larger than pixels.
    void Handle(const SDL_Event& event, const ScreenFit& fit, Vec2 pointsAcross);

    bool IsClosed() const { return closed; }
    bool IsMinimised() const { return minimised; }

private:
    void HandleWindowChange(uint8_t change);
    void HandleFinger(PointerEvent event, int64_t id);
    void SetMinimised(bool value);

    std::optional<int64_t> finger; ///< The one that is the pointer.
    Vec2 fingerPosition;
    bool closed = false;
    bool minimised = false;
};

} // namespace platform
