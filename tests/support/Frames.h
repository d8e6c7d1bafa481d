#pragma once
// Lets time pass in a test, at 60 frames a second.

#include <cmath>

#include "platform/scene/Engine.h"

namespace testing {

constexpr float kFrameSeconds = 1.0f / 60;

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) platform::Engine::Current().Step(kFrameSeconds);
}

inline void RunSeconds(float seconds) {
    RunFrames(int(std::lround(seconds / kFrameSeconds)));
}

/// Runs until `done` holds, and says whether it did within `seconds`.
template <class Condition>
[[nodiscard]] bool RunUntil(const Condition& done, float seconds = 30) {
    for (float waited = 0; !done() && waited < seconds; waited += kFrameSeconds) RunFrames(1);
    return done();
}

} // namespace testing
