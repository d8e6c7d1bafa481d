/*
 * Composes short effects by layering rendered tones, noise bursts, struck partials and runs of
 * notes. The numbers after the sound in Add are its gain and its start in seconds. Effects gathers
 * the results with their names and peaks, and trims the one-shots before it appends the loops,
 * whose length must stay exact.
 */
#include "sounds/Effects.h"

#include "sounds/Instruments.h"
#include "sounds/Synthesiser.h"

namespace art {
namespace {

/// The body of a shot or a blow: a tone that drops quickly.
Sound Thump(double fromHertz, double toHertz, double decay) {
    // Apart from the fixed 0.0015, the times follow `decay`: 0.035 gives a tone of 0.21 seconds
    // whose pitch time is 0.021.
    return Render(Tone{{fromHertz, toHertz, decay * 0.6}, decay * 6, {0.0015, decay}, {1, 0.3f, 0.1f}, 12});
}

/// A burst of air that darkens as it dies.
Sound Puff(double fromHertz, double toHertz, double decay, unsigned seed = 1) {
    return Render(Noise{{fromHertz, toHertz, decay}, decay * 6, {0.0015, decay}, 0.7, seed});
}

Sound Tin(double hertz, double decay) {
    // The ratios are not whole numbers, so the partials clash like metal: 1000 Hz brings 1590,
    // 2140 and 2920.
    return Strike(hertz, {1, 1.59, 2.14, 2.92}, decay);
}

Sound Wood(double hertz) {
    return Strike(hertz, {1, 2.3, 3.7}, 0.025);
}

/// Notes `gap` seconds apart.
Sound Run(band::Instrument instrument, const std::vector<double>& hertz, double gap) {
    Sound run;
    // The gap is also passed as the note's length, but the xylophone and music box ignore it, so
    // their notes ring on into the next.
    for (std::size_t i = 0; i < hertz.size(); ++i) run.Add(instrument(hertz[i], gap), 1, i * gap);
    return run;
}

Sound ButtonClick() {
    return Render(Tone{{420, 880, 0.02}, 0.09, {0.002, 0.022}, {1, 0.15f}}).Add(Wood(1250), 0.25f);
}

Sound AbilityGain() {
    // The four notes start at 0, 0.055, 0.11 and 0.165, so the strike at 0.22 falls where a fifth
    // would.
    return Run(band::Xylophone, {523.3, 659.3, 784, 1046.5}, 0.055)
        .Add(Strike(1568, {1, 2}, 0.12), 0.5f, 0.22)
        .Add(Render(Tone{{260, 1046.5, 0.1}, 0.3, {0.03, 0.15, 0, 0.1}}), 0.35f)
        .Reverberate(0.2f);
}

Sound AbilityLoss() {
    // The falling tone enters at 0.18, just where a third note would.
    return Run(band::Trumpet, {311.1, 277.2}, 0.09)
        .Add(Render(Tone{{247, 150, 0.2}, 0.32, {0.01, 0.2, 0, 0.1}, {0.7f, 0.5f, 0.4f, 0.2f}, 3, 0.03, 14}), 1, 0.18);
}

/// A pop, a spring let loose and two bolts landing.
Sound EnemyKill() {
    return Thump(520, 130, 0.035)
        .Add(Puff(2400, 900, 0.025), 0.5f)
        .Add(Render(Tone{{280, 620, 0.09}, 0.28, {0.01, 0.08}, {1, 0.3f, 0.2f}, 4, 0.1, 28}), 0.4f, 0.02)
        .Add(Tin(1320, 0.025), 0.14f, 0.09)
        .Add(Tin(1760, 0.025), 0.09f, 0.16);
}

Sound AreaFill() {
    // The last of the eight notes starts at 0.49, while the noise beneath rises for the whole run.
    return Run(band::MusicBox, {523.3, 587.3, 659.3, 784, 880, 1046.5, 1318.5, 1568}, 0.07)
        .Add(Render(Noise{{900, 5000, 0.3}, 0.7, {0.35, 1, 0, 0.3}, 2}), 0.35f);
}

Sound Gunshot(double hertz, double decay, float air) {
    // One pitch sets both layers: 880 Hz gives a thump from 880 to about 196 and a puff from 3080
    // to 1144. Saturating last drives the two together, so `air` also affects how hard the mix is
    // pushed.
    return Thump(hertz, hertz / 4.5, decay).Add(Puff(hertz * 3.5, hertz * 1.3, decay * 0.7), air).Saturate(1.4f);
}

Sound Shotgun() {
    return Gunshot(400, 0.06, 1.5f).Add(Wood(720), 0.12f, 0.2).Add(Wood(540), 0.14f, 0.28);
}

Sound Rocket() {
    return Render(Noise{{450, 1900, 0.18}, 0.5, {0.03, 0.16, 0, 0.12}, 1.6}).Add(Thump(260, 75, 0.045), 0.8f);
}

Sound Cork() {
    return Render(Tone{{300, 720, 0.014}, 0.1, {0.001, 0.02}, {1, 0.2f}}).Add(Puff(1500, 900, 0.008), 0.4f);
}

Sound Blast(double decay) {
    // The low puff comes in late and lasts longest: at decay 0.24 it starts at 0.072 and runs for
    // 2.16 seconds. Its seed of 2 differs from the brighter puff's default, so the two do not
    // share one noise.
    return Thump(190, 45, decay * 0.8)
        .Add(Puff(1900, 260, decay), 1.3f)
        .Add(Puff(420, 130, decay * 1.5, 2), 0.9f, decay * 0.3)
        .Saturate(2);
}

Sound BigExplosion() {
    // A second blast of half the decay and half the gain follows at 0.2. The reverberation comes
    // last so that it covers the debris too.
    return Blast(0.24)
        .Add(Blast(0.12), 0.5f, 0.2)
        .Add(Tin(620, 0.08), 0.08f, 0.55)
        .Add(Tin(910, 0.06), 0.06f, 0.72)
        .Reverberate(0.2f);
}

Sound CrateBreak() {
    Sound sound = Thump(260, 90, 0.04).Add(Puff(2100, 700, 0.045), 0.9f);
    // Uneven starts and mostly falling gains make the knocks sound like scattered pieces rather
    // than a rhythm.
    const struct {
        double hertz;
        float gain;
        double start;
    } planks[] = {{390, 0.6f, 0}, {560, 0.45f, 0.045}, {310, 0.4f, 0.11}, {680, 0.25f, 0.16}, {450, 0.16f, 0.24}};
    for (const auto& [hertz, gain, start] : planks) sound.Add(Wood(hertz), gain, start);
    return sound.Saturate(1.3f);
}

constexpr double kLoopSeconds = 2;
constexpr double kCrossfadeSeconds = 0.25;
/// Fades in and out over the same time, so that the level is steady once the end is wrapped onto the start.
constexpr Envelope kCrossfade = {kCrossfadeSeconds, 1, 1, kCrossfadeSeconds};

/// Every pitch and wobble fits the loop a whole number of times.
Sound LaserLoop() {
    // Renders 2.25 seconds, so that the last 0.25 can be laid over the first when wrapped at 2.
    constexpr double kSeconds = kLoopSeconds + kCrossfadeSeconds;
    // In 2 seconds the pitches make 392, 396 and 1568 cycles and the wobbles 18 and 28. The 196
    // and 198 Hz tones beat twice a second, which also fits. Keep such whole numbers when changing
    // a pitch, or the seam will click.
    return Render(Tone{{196}, kSeconds, kCrossfade, {1, 0.5f, 0.35f, 0.15f, 0.08f}, 0, 0.012, 9})
        .Add(Render(Tone{{198}, kSeconds, kCrossfade, {1, 0.3f}}), 0.35f)
        .Add(Render(Tone{{784}, kSeconds, kCrossfade, {1}, 0, 0.04, 14}), 0.22f)
        .WrapAt(kLoopSeconds);
}

Sound FlameLoop() {
    constexpr double kSeconds = kLoopSeconds + kCrossfadeSeconds;
    Sound flame =
        Render(Noise{{210}, kSeconds, kCrossfade}).Add(Render(Noise{{900}, kSeconds, kCrossfade, 0.6, 2}), 0.55f);
    unsigned seed = 0;
    // Each crackle lasts 0.03 seconds, so the last ends at 1.93, before the wrap. The seed changes
    // for each, so no two repeat the same noise.
    for (const double start : {0.07, 0.31, 0.42, 0.77, 1.02, 1.13, 1.49, 1.66, 1.9}) {
        flame.Add(Puff(2600, 1800, 0.005, ++seed), 0.3f, start);
    }
    return flame.WrapAt(kLoopSeconds);
}

} // namespace

std::vector<Effect> Effects() {
    std::vector<Effect> effects = {
        {"button_click", 0.6f, ButtonClick()},
        {"ability_gain", 0.75f, AbilityGain()},
        {"ability_loss", 0.6f, AbilityLoss()},
        {"enemy_kill", 0.6f, EnemyKill()},
        {"area_fill", 0.6f, AreaFill()},
        {"shot_pistol", 0.4f, Gunshot(880, 0.028, 0.55f)},
        {"shot_rifle", 0.36f, Gunshot(700, 0.022, 0.9f)},
        {"shot_shotgun", 0.55f, Shotgun()},
        {"shot_machine", 0.36f, Gunshot(520, 0.022, 0.7f)},
        {"shot_mini", 0.28f, Gunshot(620, 0.013, 0.8f)},
        {"shot_rocket", 0.55f, Rocket()},
        {"shot_cork", 0.42f, Cork()},
        {"shot_cannon", 0.7f, Gunshot(270, 0.1, 1.2f)},
        {"throw", 0.45f, Render(Noise{{400, 1700, 0.12}, 0.28, {0.1, 0.3, 0, 0.16}, 2.5})},
        {"punch", 0.65f, Thump(300, 70, 0.045).Add(Puff(1300, 500, 0.02), 0.9f).Add(Wood(330), 0.4f).Saturate(2)},
        {"hit_metal", 0.3f, Tin(830, 0.028).Add(Puff(2600, 1600, 0.006), 0.7f)},
        {"hit_soft", 0.4f, Thump(340, 130, 0.026).Add(Puff(800, 450, 0.018), 0.5f)},
        {"explosion", 0.75f, Blast(0.11)},
        {"explosion_big", 0.88f, BigExplosion()},
        {"crate_break", 0.65f, CrateBreak()},
        {"coin", 0.45f, Strike(987.8, {1, 3}, 0.03).Add(Strike(1318.5, {1, 2, 4}, 0.08), 1, 0.06)},
        {"gate_tick", 0.3f, Strike(1046.5, {1, 3}, 0.02)},
    };
    // Must run before the loops are added: trimming a loop would shorten it and break its seam.
    for (Effect& effect : effects) effect.sound.TrimTail();
    effects.push_back({"laser_loop", 0.3f, LaserLoop()});
    effects.push_back({"flame_loop", 0.45f, FlameLoop()});
    return effects;
}

} // namespace art
