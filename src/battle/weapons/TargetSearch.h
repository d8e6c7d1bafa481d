#pragma once

#include <vector>

#include "foundation/Game.h"

namespace TavroZumbit {

class Controller;

/// Finds the nearest thing of a kind within a window along the road. Of two that are as near, the older wins.
/// Each search is one pass over the level's list, and gives null if nothing qualifies.
struct TargetSearch {
    enum class Skip { Doomed, Dead };

    Vec3 from;         ///< What distances are measured from.
    Vec3 windowOrigin; ///< What the window is measured from.
    float forwardRange;
    float backwardRange;
    Skip skip;

    SceneObject* NearestEnemy() const;
    SceneObject* NearestObstacle() const;
    /// Of the booster groups that shots can change.
    SceneObject* NearestPickUp() const;
    /// An enemy, else an obstacle, else a pick-up.
    SceneObject* MostUrgent() const;

    bool IsInWindow(Vec3 position) const;
    bool Skips(const Controller& unit) const;
};

/// The object nearest to `from` among the `candidates` that `qualifies(candidate, position)`.
template <class T, class Test>
SceneObject* Nearest(const std::vector<Ref<T>>& candidates, Vec3 from, const Test& qualifies) {
    SceneObject* nearest = nullptr;
    float nearestSquared = 0;
    for (const Ref<T>& candidate : candidates) {
        SceneObject& object = candidate->Object();
        const Vec3 position = object.Position();
        const float squared = glm::dot(position - from, position - from);
        if ((nearest && squared >= nearestSquared) || !qualifies(*candidate, position)) continue;
        nearest = &object;
        nearestSquared = squared;
    }
    return nearest;
}

} // namespace TavroZumbit
