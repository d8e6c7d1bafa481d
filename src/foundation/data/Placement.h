#pragma once

#include <optional>

#include "foundation/model/SpawnRecords.h"

namespace TavroZumbit {

/// The shorthand with which a level says where and when one of its entries appears.
struct Placement {
    Vec2 at{};                 ///< The x and z that are added to every position in the entry.
    std::optional<float> time; ///< Makes the entry a timed one.

    void ApplyTo(PlayerControlData& enemy) const;
    void ApplyTo(ObstacleControlData& obstacle) const;
    void ApplyTo(LevelBoosterData& group) const;
};

/// The distance between the middles of neighbouring boosters.
constexpr float kBoosterSpacing = 9;

/// Stands a group's boosters side by side about the group's own position, in their order from left to right. The middle
/// one then goes to the head of the list, where a row of gates needs it.
void LineUpBoosters(LevelBoosterData& group);

} // namespace TavroZumbit
