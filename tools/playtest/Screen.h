#pragma once
// What a player could see and tap now, worked out without drawing.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace playtest {

struct Tappable {
    std::string name;
    platform::Vec2 place;
};

/// The labels on the screen and in view in the world, without their tags. One that is merely covered is included.
std::vector<std::string> VisibleTexts();

/// The objects that would answer a tap on their middle, in painting order. There are none while input is locked.
std::vector<Tappable> Tappables();
bool CanTap(std::string_view name);

/// The middle of the object of that name on a canvas; nothing if it is hidden or off the screen. The name may start
/// with those of objects above it, as in "Settings/Close". Of several, the first that can be tapped counts, or else
/// the first.
std::optional<platform::Vec2> PlaceOf(std::string_view name);

} // namespace playtest
