/*
 * Renders single notes and drum hits from tones, noise and struck partials. The pitched
 * instruments share one signature, so callers can pass them round as an Instrument; the drums take
 * no arguments and have fixed lengths. The calliope, trumpet and tuba start a little flat and
 * glide up to pitch, as blown notes do.
 */
#include "sounds/Instruments.h"

#include "sounds/Synthesiser.h"

namespace art::band {
namespace {

/// Two copies of a tone a hair out of tune, which beat against each other like a pair of reeds.
Sound Doubled(Tone tone, double detune) {
    // The first copy is rendered before the pitch is changed. Gains of 1 and 0.5 add up to 1.5,
    // which the scale of 0.66 brings back to about 1.
    Sound sound = Render(tone);
    tone.pitch.from *= 1 + detune;
    tone.pitch.to *= 1 + detune;
    return sound.Add(Render(tone), 0.5f).Scale(0.66f);
}

} // namespace

Sound Calliope(double hertz, double seconds) {
    // At 440 Hz the pipe starts near 433 and reaches pitch after 0.015 seconds. The extra 0.03
    // seconds lets a note run slightly into the next.
    Sound pipe = Render(Tone{.pitch = {hertz * 0.985, hertz, 0.015},
                             .seconds = seconds + 0.03,
                             .envelope = {0.012, 0.12, 0.7, 0.06},
                             .harmonics = {1, 0.28f, 0.3f, 0.06f, 0.08f, 0.02f},
                             .vibrato = 0.005});
    // A brief breath of noise at three times the pitch marks the start of the note.
    return pipe.Add(Render(Noise{{hertz * 3}, 0.06, {0.004, 0.02}, 3}), 0.14f);
}

Sound Trumpet(double hertz, double seconds) {
    // Starts 4 percent flat, a deeper scoop than the calliope's 1.5.
    return Doubled({.pitch = {hertz * 0.96, hertz, 0.02},
                    .seconds = seconds + 0.02,
                    .envelope = {0.02, 0.15, 0.7, 0.05},
                    .harmonics = {0.7f, 0.6f, 0.5f, 0.36f, 0.25f, 0.16f, 0.1f, 0.06f, 0.03f},
                    .mellowing = 0.35,
                    .vibrato = 0.004},
                   0.003);
}

Sound Accordion(double hertz, double seconds) {
    // Detuned twice as far as the trumpet: at 440 Hz the copies beat about 2.6 times a second.
    return Doubled({.pitch = {hertz},
                    .seconds = seconds + 0.04,
                    .envelope = {0.025, 0.2, 0.75, 0.08},
                    .harmonics = {1, 0.35f, 0.45f, 0.16f, 0.18f, 0.07f, 0.06f}},
                   0.006);
}

Sound Tuba(double hertz, double seconds) {
    // Strong overtones carry the bass line on a phone, whose speaker cannot play the fundamental.
    return Render(Tone{.pitch = {hertz * 0.94, hertz, 0.015},
                       .seconds = seconds + 0.02,
                       .envelope = {0.01, 0.14, 0.45, 0.05},
                       .harmonics = {0.8f, 0.7f, 0.5f, 0.36f, 0.24f, 0.15f, 0.1f, 0.05f},
                       .mellowing = 1.6});
}

Sound Banjo(double hertz, double seconds) {
    // The envelope's third value, the held level, is 0, so a long note dies away like a plucked
    // string.
    return Render(Tone{.pitch = {hertz},
                       .seconds = seconds + 0.05,
                       .envelope = {0.003, 0.09, 0, 0.05},
                       .harmonics = {0.8f, 0.6f, 0.5f, 0.3f, 0.3f, 0.2f, 0.12f, 0.1f},
                       .mellowing = 4});
}

// The length is unnamed because a struck bar rings for its own time; it stays in the signature to
// match the other instruments.
Sound Xylophone(double hertz, double /*seconds*/) {
    return Strike(hertz, {1, 3, 6.1}, 0.09);
}

Sound MusicBox(double hertz, double /*seconds*/) {
    return Strike(hertz, {1, 4, 6.27}, 0.3);
}

Sound BassDrum() {
    // The quick drop from 170 to 52 Hz gives the punch, and the noise adds the beater's click.
    return Render(Tone{{170, 52, 0.025}, 0.25, {0.001, 0.075}, {1, 0.2f}})
        .Add(Render(Noise{{1800}, 0.03, {0.001, 0.006}}), 0.15f);
}

Sound Snare() {
    return Render(Noise{{3400, 2400}, 0.2, {0.001, 0.045}, 0.5})
        .Add(Render(Tone{{270, 190, 0.015}, 0.12, {0.001, 0.03}}), 0.55f);
}

Sound HiHat() {
    // The hi-hat, brush and cymbal use seeds 2, 3 and 4, so that they do not share one noise when
    // they sound together.
    return Render(Noise{{8500}, 0.08, {0.001, 0.018}, 1.2, 2});
}

Sound Brush() {
    return Render(Noise{{5000}, 0.16, {0.012, 0.04}, 0.6, 3});
}

Sound Cymbal() {
    return Render(Noise{{7500, 5500, 0.4}, 1.5, {0.002, 0.35, 0, 0.3}, 0.8, 4});
}

Sound WoodBlock() {
    return Strike(880, {1, 2.57}, 0.022);
}

} // namespace art::band
