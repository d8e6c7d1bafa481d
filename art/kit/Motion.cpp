/*
 * Holds the arithmetic for squashing nodes and for curves that drive clips.
 */
#include "kit/Motion.h"

#include <cmath>

namespace art {

void Pose::Stretch(int node, float amount) {
    // The three factors multiply to 1; `amount` must stay above -1.
    const float girth = 1 / std::sqrt(1 + amount);
    Scale(node, {girth, 1 + amount, girth});
}

float Keyed(float time, std::initializer_list<Key> keys) {
    // Needs at least one key, in order of time.
    Key before = *keys.begin();
    if (time <= before.time) return before.value;
    for (const Key& after : keys) {
        if (time < after.time) {
            return glm::mix(before.value, after.value, glm::smoothstep(before.time, after.time, time));
        }
        before = after;
    }
    return before.value;
}

float Wave(float cycles) {
    return std::sin(cycles * kTau);
}

float Hop(float cycles) {
    // Negative cycles work too: -0.25 becomes 0.75.
    const float t = glm::fract(cycles);
    return 4 * t * (1 - t);
}

} // namespace art
