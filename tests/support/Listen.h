#pragma once

#include "platform/audio/AudioOutput.h"
#include "support/Frames.h"

namespace testing {

/// Lets time pass on an engine that has a loopback output, and gives the loudest sample that came out.
inline float Listen(float seconds) {
    float peak = 0;
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        RunFrames(1);
        for (const float sample : platform::Use<platform::AudioOutput>().Render(kFrameSeconds))
            peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// The same, after the moment that a change of volume takes to be smoothed in.
inline float ListenSettled(float seconds = 0.3f) {
    Listen(0.1f);
    return Listen(seconds);
}

constexpr float kSilence = 1e-4f;
constexpr float kAudible = 1e-2f;

} // namespace testing
