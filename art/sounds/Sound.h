#pragma once

#include <cstddef>
#include <vector>

namespace art {

constexpr int kSampleRate = 44100;

/// The nearest whole number of samples.
std::size_t SampleCount(double seconds);

/// One channel of audio, with full scale at -1 and 1.
class Sound {
public:
    std::vector<float> samples;

    Sound() = default;
    explicit Sound(double seconds) : samples(SampleCount(seconds)) {}

    /// Mixes `other` in from `start` seconds on, growing to hold it.
    Sound& Add(const Sound& other, float gain = 1, double start = 0);
    Sound& Scale(float gain);
    /// Rounds off the peaks, so that the sound is fuller at the same peak level. A `drive` of 1 is mild, 3 is heavy.
    Sound& Saturate(float drive);
    /// Adds the echoes of a small hall. Two channels with slightly different `size` (about 1) sound wide.
    Sound& Reverberate(float wet, double size = 1);
    /// Folds all that rings on after `seconds` back onto the start, so that the end runs into the beginning.
    Sound& WrapAt(double seconds);
    /// Drops the inaudible end and fades what is left to exact silence.
    Sound& TrimTail();

    float Peak() const;
};

} // namespace art
