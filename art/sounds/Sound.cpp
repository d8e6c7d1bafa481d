/*
 * Mixes, shapes and finishes single channels of samples. Most operations change the sound in place
 * and return it, so that calls can be chained. Reverberate builds its hall from four parallel echo
 * trains, smears their sum through two diffusers in turn, and mixes the result quietly over the
 * dry sound. WrapAt and TrimTail are two ways to deal with the tail that this leaves: one folds it
 * into a loop, the other cuts it off.
 */
#include "sounds/Sound.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr double kHallTailSeconds = 1.2;
constexpr double kEchoSeconds[] = {0.0297, 0.0371, 0.0411, 0.0437};
constexpr double kDiffusionSeconds[] = {0.0051, 0.0017};

/// A train of echoes `delay` samples apart, each quieter and duller than the last.
Sound Echoes(const Sound& dry, std::size_t delay) {
    constexpr float kFeedback = 0.76f;
    constexpr float kBrightness = 0.45f;
    Sound echoes;
    echoes.samples.resize(dry.samples.size());
    float dulled = 0;
    for (std::size_t i = delay; i < dry.samples.size(); ++i) {
        // A low-pass filter inside the feedback loop dulls each round of echoes further. kFeedback
        // must stay below 1 for the train to die away.
        dulled += kBrightness * (dry.samples[i - delay] + kFeedback * echoes.samples[i - delay] - dulled);
        echoes.samples[i] = dulled;
    }
    return echoes;
}

/// An all-pass filter: smears separate echoes into a wash without colouring them.
void Diffuse(Sound& sound, std::size_t delay) {
    constexpr float kGain = 0.6f;
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = sound.samples[i] + kGain * slot;
        // Uses the value stored `delay` samples ago, so it must come before the slot is
        // overwritten.
        sound.samples[i] = slot - kGain * fed;
        slot = fed;
    }
}

} // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Sound& Sound::Add(const Sound& other, float gain, double start) {
    const std::size_t offset = SampleCount(start);
    // Taking the larger size keeps a short note from cutting off a longer mix.
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += gain * other.samples[i];
    return *this;
}

Sound& Sound::Scale(float gain) {
    for (float& sample : samples) sample *= gain;
    return *this;
}

Sound& Sound::Saturate(float drive) {
    // Bringing the peak to `drive` first makes the result peak at tanh(drive), about 0.76 for a
    // drive of 1.
    const float gain = drive / Peak();
    for (float& sample : samples) sample = std::tanh(gain * sample);
    return *this;
}

Sound& Sound::Reverberate(float wet, double size) {
    // Echoes returns no more samples than it is given, so the room for the tail has to be made
    // first.
    samples.resize(samples.size() + SampleCount(kHallTailSeconds));
    Sound hall;
    for (const double seconds : kEchoSeconds) hall.Add(Echoes(*this, SampleCount(seconds * size)));
    for (const double seconds : kDiffusionSeconds) Diffuse(hall, SampleCount(seconds * size));
    return Add(hall, wet / std::size(kEchoSeconds));
}

Sound& Sound::WrapAt(double seconds) {
    const std::size_t length = SampleCount(seconds);
    // The remainder lets a tail longer than the loop wrap round more than once.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

Sound& Sound::TrimTail() {
    constexpr float kInaudible = 0.002f;
    constexpr double kFadeSeconds = 0.01;
    const float floor = kInaudible * Peak();
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    const std::size_t fade = std::min(SampleCount(kFadeSeconds), samples.size());
    // Counts back from the end, so the very last sample is multiplied by 0.
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    return *this;
}

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace art
