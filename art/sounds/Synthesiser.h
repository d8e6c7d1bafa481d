#pragma once

#include <vector>

#include "sounds/Sound.h"

namespace art {

/// How loudness moves. Every sound starts and ends at silence, so none clicks. All times are in seconds.
struct Envelope {
    double attack = 0.002;
    double decay = 0.1; ///< Time constant of the fall towards `sustain`.
    double sustain = 0;
    double release = 0.02; ///< The fade that ends the sound.
};

/// A frequency in hertz that slides from one value towards another.
struct Sweep {
    double from = 440;
    double to = from;
    double seconds = 0.05; ///< Time constant of the slide.
};

/// A pitched sound built from sine waves. Those too high for the sample rate are left out, so nothing aliases.
struct Tone {
    Sweep pitch;
    double seconds = 0.2;
    Envelope envelope;
    std::vector<float> harmonics = {1}; ///< Levels, from the fundamental upwards.
    double mellowing = 0;               ///< Per second: how much faster each harmonic dies than the one below it.
    double vibrato = 0;                 ///< Depth as a fraction of the pitch.
    double vibratoRate = 6;
};

/// Noise through a resonant band filter: air, rattles and blasts.
struct Noise {
    Sweep centre;
    double seconds = 0.2;
    Envelope envelope;
    double resonance = 0.7; ///< 0.5 is a wide hiss, 8 almost a whistle.
    unsigned seed = 1;
};

Sound Render(const Tone& tone);
/// Peaks at 1 whatever the filter lets through.
Sound Render(const Noise& noise);

/// Something struck: overtones at the given `ratios` of `hertz`, the higher ones weaker and shorter.
Sound Strike(double hertz, const std::vector<double>& ratios, double decay);

} // namespace art
