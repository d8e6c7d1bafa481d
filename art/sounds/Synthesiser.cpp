/*
 * Generates sounds sample by sample from descriptions of tones and noise. Both Render functions
 * take loudness from LevelAt and frequency from HertzAt; tones add up harmonics, while noise
 * passes through two band filters. Strike layers several decaying tones, one for each overtone.
 * The results are single channels, which callers can mix or scale further.
 */
#include "sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace art {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSampleSeconds = 1.0 / kSampleRate;
// Kept well under half the sample rate, above which frequencies would fold back as false ones.
constexpr double kHighestHertz = 14000;

double LevelAt(const Envelope& envelope, double time, double length) {
    const double body = std::lerp(envelope.sustain, 1.0, std::exp(-time / envelope.decay));
    // The smallest ramp wins: with an attack of 0.002, the level at 0.001 seconds is half of
    // `body`. Attack and release must be above zero, as both are divisors.
    return body * std::min({1.0, time / envelope.attack, (length - time) / envelope.release});
}

double HertzAt(const Sweep& sweep, double time) {
    return std::lerp(sweep.to, sweep.from, std::exp(-time / sweep.seconds));
}

/// Sums the first `count` harmonics, deriving each sine from the two below it.
double SumHarmonics(const Tone& tone, std::size_t count, double phase, double time) {
    // Uses sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), so a sample needs one sine and one cosine
    // however many harmonics there are.
    const double twiceCosine = 2 * std::cos(phase);
    const double falloff = std::exp(-tone.mellowing * time);
    double sine = std::sin(phase);
    double below = 0;
    double weight = 1;
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += tone.harmonics[i] * weight * sine;
        const double above = twiceCosine * sine - below;
        below = sine;
        sine = above;
        // The weight is a growing power of `falloff`, so the fundamental keeps its level while the
        // upper harmonics fade.
        weight *= falloff;
    }
    return sum;
}

/// A state-variable band-pass filter, which stays stable while its centre moves.
class BandFilter {
public:
    double Pass(double input, double hertz, double resonance) {
        const double gain = std::tan(kTurn / 2 * hertz * kSampleSeconds);
        // Both states must still hold the previous sample's values here; they are updated only
        // afterwards.
        const double band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + 1 / resonance));
        lowState += 2 * gain * band;
        bandState = 2 * band - bandState;
        return band;
    }

private:
    double bandState = 0;
    double lowState = 0;
};

} // namespace

Sound Render(const Tone& tone) {
    const double highestPitch = std::max(tone.pitch.from, tone.pitch.to) * (1 + tone.vibrato);
    // Counted at the highest pitch the sweep and vibrato can reach, so no harmonic drops in or out
    // midway. A steady 440 Hz allows 31 harmonics.
    const std::size_t count = std::min(tone.harmonics.size(), static_cast<std::size_t>(kHighestHertz / highestPitch));
    Sound sound(tone.seconds);
    double phase = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double time = i * kSampleSeconds;
        sound.samples[i] = LevelAt(tone.envelope, time, tone.seconds) * SumHarmonics(tone, count, phase, time);
        const double wobble = 1 + tone.vibrato * std::sin(kTurn * tone.vibratoRate * time);
        // Adding up the phase, instead of multiplying pitch by time, keeps the wave continuous
        // while the pitch moves.
        phase += kTurn * HertzAt(tone.pitch, time) * wobble * kSampleSeconds;
    }
    return sound;
}

Sound Render(const Noise& noise) {
    // The engine's raw output is the same in every standard library; a distribution's is not.
    std::mt19937 random(noise.seed);
    BandFilter first;
    BandFilter second;
    Sound sound(noise.seconds);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double time = i * kSampleSeconds;
        const double white = 2.0 * random() / std::mt19937::max() - 1;
        const double hertz = HertzAt(noise.centre, time);
        // Two filters in series cut the sound outside the band more steeply. Each needs its own
        // state.
        const double band = second.Pass(first.Pass(white, hertz, noise.resonance), hertz, noise.resonance);
        sound.samples[i] = LevelAt(noise.envelope, time, noise.seconds) * band;
    }
    return sound.Scale(1 / sound.Peak());
}

Sound Strike(double hertz, const std::vector<double>& ratios, double decay) {
    // After six time constants a partial is down to about 0.25% of its level, so ending it there
    // is not heard.
    constexpr double kAudibleDecays = 6;
    Sound sound;
    for (const double ratio : ratios) {
        // An overtone at ratio 4 fades in half the time and is mixed in at a quarter of the level.
        const double fade = decay / std::sqrt(ratio);
        sound.Add(Render(Tone{{hertz * ratio}, kAudibleDecays * fade, {.attack = 0.001, .decay = fade}}), 1 / ratio);
    }
    return sound;
}

} // namespace art
