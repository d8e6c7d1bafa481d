#pragma once
// What a player sees on the road, and what he makes of it. Points are the x and z of the world.

#include <vector>

#include "platform/core/Math.h"

namespace playtest {

/// A place that the moving root had better reach, or keep out of.
struct Concern {
    platform::Vec2 middle{};
    platform::Vec2 reach{};    ///< Half its size.
    platform::Vec2 velocity{}; ///< Units a second.
    float worth = 0;           ///< Of being there, in per cent of Tavro's full health. Negative for harm.
    float notice = 0;          ///< How many seconds ahead a player thinks of it.
};

inline platform::Vec2 OnGround(platform::Vec3 point) {
    return {point.x, point.z};
}

/// The gates, pick-ups, obstacles, robots and shots around the heroes, and the lanes from which they can be shot.
/// Only for a level in play.
std::vector<Concern> LookAtRoad();

} // namespace playtest
