#pragma once
// A finger on the reference screen, and boxes on canvases for it to touch.

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "support/Frames.h"

namespace testing {

inline void Touch(platform::PointerEvent::Kind kind, platform::Vec2 at) {
    platform::Use<platform::Input>().Feed({kind, at});
    RunFrames(1);
}

inline void Press(platform::Vec2 at) {
    Touch(platform::PointerEvent::Kind::Down, at);
}
inline void Release(platform::Vec2 at) {
    Touch(platform::PointerEvent::Kind::Up, at);
}

inline void Tap(platform::Vec2 at) {
    Press(at);
    Release(at);
}

/// Moves a finger that is down, in ten frames.
inline void Slide(platform::Vec2 from, platform::Vec2 to) {
    constexpr int kFrames = 10;
    for (int i = 1; i <= kFrames; ++i) {
        Touch(platform::PointerEvent::Kind::Move, platform::Lerp(from, to, float(i) / kFrames));
    }
}

inline void Swipe(platform::Vec2 from, platform::Vec2 to) {
    Press(from);
    Slide(from, to);
    Release(to);
}

inline const platform::Vec2 kMidScreen{540, 960};

inline platform::Canvas& NewCanvas() {
    return platform::SceneObject::Create("Canvas").Add<platform::Canvas>();
}

/// A `T` on a new child of `parent`'s object, placed from its centre.
template <class T = platform::Image>
T& AddBox(const platform::Component& parent, platform::Vec2 position = {}, platform::Vec2 size = {200, 200}) {
    platform::SceneObject& object = parent.Object().AddChild("Box");
    platform::UiRect::Of(object).Place(platform::anchor::kCenter, position, size);
    return object.Add<T>();
}

} // namespace testing
