#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// The screen that all positions refer to, with y up from its lower left corner. The window scales it.
inline const Vec2 kReferenceScreen{1080, 1920};

enum class Key { Back, Debug, Erase, Enter };

struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    Vec2 position;
};

/// What the player does. The mouse and the first finger are both the pointer and touch 0.
/// The window, or a tool in its place, feeds it between frames; the game reads it during the next frame.
class Input {
public:
    Input();

    // Feeding

    void Feed(PointerEvent event) { fed.pointer.push_back(event); }
    void FeedKey(Key key, bool down) { (down ? fed.pressed : fed.released).push_back(key); }
    void FeedText(std::string_view utf8) { fed.text += utf8; }

    /// While set, the game sees no input: something in front of it reads the Raw members instead.
    void SetCaptured(bool value);
    const std::vector<PointerEvent>& RawPointerEvents() const { return raw.pointer; }
    bool RawKeyWentDown(Key key) const { return std::ranges::count(raw.pressed, key) > 0; }

    // Reading

    /// This frame's events, in order.
    const std::vector<PointerEvent>& PointerEvents() const { return seen.pointer; }
    bool IsPointerHeld() const { return held; }
    bool PointerWentDown() const;
    Vec2 PointerPosition() const { return position; }

    /// Pixels dragged since the physics step before this one. Each pixel is reported in exactly one step.
    Vec2 StepDrag() const { return stepDrag; }
    /// The same movement as an axis; "Mouse X" is the only one.
    float Axis(std::string_view name) const;

    bool KeyWentDown(Key key) const { return std::ranges::count(seen.pressed, key) > 0; }
    bool KeyWentUp(Key key) const { return std::ranges::count(seen.released, key) > 0; }
    const std::string& TypedText() const { return seen.text; }

    bool multiTouch = true;       ///< When set, a second finger takes the pointer over; otherwise it is ignored.
    bool reportsDebugKey = false; ///< Off for players, whose stray key press would change their saved game.

private:
    struct Batch {
        std::vector<PointerEvent> pointer;
        std::vector<Key> pressed;
        std::vector<Key> released;
        std::string text;
    };

    void BeginFrame();
    void See(const PointerEvent& event);

    Batch fed, raw, seen;
    bool captured = false;
    bool held = false;
    Vec2 position;
    Vec2 gatheredDrag;
    Vec2 stepDrag;
};

} // namespace platform
