/*
 * Turns a few arguments, such as colour, count and size or reach, into complete particle settings.
 * The recipes return plain values, and the modifiers take a copy and return it changed, so calls
 * can be nested and a caller's settings stay as they were. Some recipes build on others: Dust and
 * Fireball start from Smoke and replace parts of it. Nothing reaches a scene until Add or
 * AddOneShot turns the settings into components.
 */
#include "content/effects/Particles.h"

#include "platform/effects/OneShotEffect.h"
#include "platform/effects/ParticleSystem.h"

namespace TavroZumbit::particles {
namespace {

const FloatRange kAnyAngle{0, 360};
/// Far above the real pull, so that debris is down and out of the way within a second.
constexpr float kDebrisGravity = 55;

/// Speeds that `drag` brings to rest between half of `reach` and all of it.
FloatRange SpeedToReach(float reach, float drag) {
    // Under a drag that slows in proportion to speed, a particle covers speed / drag in all. A
    // reach of 6 with a drag of 7 gives speeds from 21 to 42.
    return {reach * drag / 2, reach * drag};
}

} // namespace

ParticleSettings Flash(Color color, float size, float seconds) {
    return {.sprite = {"fx/burst"},
            .burst = 1,
            .lifetime = seconds,
            .size = size,
            .angle = kAnyAngle,
            .colors = {color},
            .sizeOverLife = {0.65f, 1, 0.85f, 0.35f}};
}

ParticleSettings Heart(ParticleSettings flash) {
    constexpr float kShare = 0.58f;
    // Both ends shrink alike, so a flash of 8.5 gets a heart of 4.93. Whatever else the flash had,
    // such as its delay, rate or emitter, carries over.
    flash.size = {flash.size.min * kShare, flash.size.max * kShare};
    flash.colors = {Rgb(0xFFFBE0)};
    return flash;
}

// A longer reach makes the sparks faster, not longer lived, so the lifetime need not change with
// it.
ParticleSettings Sparks(Color color, int count, float reach, Emitter from) {
    constexpr float kDrag = 7;
    return {.sprite = {"fx/spark"},
            .facing = Facing::Heading,
            .stretch = 0.03f,
            .burst = count,
            .from = from,
            .lifetime = {0.18f, 0.34f},
            .speed = SpeedToReach(reach, kDrag),
            .size = {1.4f, 2.1f},
            .gravity = 20,
            .drag = kDrag,
            .colors = {color, color, kWhite},
            .sizeOverLife = {1, 1, 0.2f}};
}

ParticleSettings Stars(Color color, int count, float reach) {
    constexpr float kDrag = 5;
    return {.sprite = {"fx/star"},
            .burst = count,
            .lifetime = {0.35f, 0.55f},
            .speed = SpeedToReach(reach, kDrag),
            .size = {0.9f, 1.4f},
            .angle = kAnyAngle,
            .spin = {-300, 300},
            .drag = kDrag,
            .colors = {color},
            .sizeOverLife = {0.6f, 1, 1, 0}};
}

ParticleSettings Smoke(Color color, int count, float size) {
    constexpr float kDrag = 6;
    // Most values scale with `size`. At 4.5 the puffs are 1.44 to 2.25 wide and drift up to 1.89
    // units. The negative gravity makes them rise, larger smoke faster.
    return {.sprite = {"fx/puff"},
            .burst = count,
            .from = Emitter::Cone(95, kUp), // The road would cut off those that sink.
            .lifetime = {0.4f, 0.65f},
            .speed = SpeedToReach(size * 0.42f, kDrag),
            .size = {size * 0.32f, size * 0.5f},
            .angle = kAnyAngle,
            .spin = {-70, 70},
            .gravity = -size * 2,
            .drag = kDrag,
            .colors = {color},
            .colorOverLife = Gradient::Fading({kWhite}, 0.6f),
            .sizeOverLife = {0.5f, 1, 0.9f, 0.65f, 0.2f}};
}

ParticleSettings Dust(int count, float size) {
    ParticleSettings dust = Smoke(Rgb(0xFFF4DC, 0.6f), count, size);
    // Replaces the upward cone of Smoke with a ring that widens with the size: a radius of 1.25
    // for a size of 10.
    dust.from = Emitter::Ring(size / 8, 15);
    dust.lifetime = {0.3f, 0.5f};
    dust.gravity = -size;
    dust.colorOverLife = Gradient::Fading({kWhite}, 0.3f);
    return dust;
}

ParticleSettings Fireball(Color color, int count, float size) {
    // White as the base colour, because the gradient below brings the fire's own colours.
    ParticleSettings fire = Smoke(kWhite, count, size);
    fire.lifetime = {0.26f, 0.42f};
    fire.colorOverLife =
        Gradient::Fading({Rgb(0xFFF08C), Lerp(color, kGold, 0.4f), color, Lerp(color, kSoot, 0.5f)}, 0.8f);
    return fire;
}

// The size curve ends at 1, so `size` is the final width: a ring of 16 starts at 3.2.
// BuildAbilityLoss reverses this curve.
ParticleSettings ShockWave(Color color, float size) {
    return {.sprite = {"fx/ring"},
            .facing = Facing::Ground,
            .burst = 1,
            .lifetime = 0.28f,
            .size = size,
            .colorOverLife = Gradient::Fading({color}, 0.5f),
            .sizeOverLife = {0.2f, 0.65f, 0.88f, 1}};
}

// At a speed of 23, a piece thrown straight up climbs 23 * 23 / (2 * 55), about 4.8 units, and is
// back after some 0.84 seconds. That leaves the longer lived ones time to bounce.
ParticleSettings Clockwork(int count, float speed) {
    return {.models = {Model{"debris_bolt"}, Model{"debris_spring"}, Model{"debris_gear"}},
            .burst = count,
            .from = Emitter::Cone(50, kUp),
            .lifetime = {0.75f, 1.05f},
            .speed = {speed * 0.6f, speed},
            .size = {1.3f, 1.8f},
            .angle = kAnyAngle,
            .spin = {300, 700},
            .gravity = kDebrisGravity,
            .bounce = 0.45f,
            .sizeOverLife = {1, 1, 1, 1, 1, 0}};
}

ParticleSettings Chips(std::vector<Color> colors, int count) {
    Emitter from = Emitter::Cone(55, kUp);
    // Spreads the start of the chips, so they do not all spring from one point. Callers may
    // replace the box or the whole emitter.
    from.box = {4, 2, 2};
    return {.sprite = {"fx/confetti"},
            .burst = count,
            .from = from,
            .lifetime = {0.7f, 1.1f},
            .speed = {10, 21},
            .size = {0.8f, 1.6f},
            .angle = kAnyAngle,
            .spin = {-500, 500},
            .flutter = {100, 500},
            .gravity = kDebrisGravity,
            .bounce = 0.35f,
            .colors = std::move(colors),
            .sizeOverLife = {1, 1, 1, 1, 0}};
}

ParticleSettings Delayed(float seconds, ParticleSettings settings) {
    // Replaces an earlier delay and does not add to it.
    settings.delay = seconds;
    return settings;
}

// Leaves the burst alone. For a steady flow without an opening puff, pass settings with a count of
// 0.
ParticleSettings Stream(ParticleSettings settings, float rate) {
    settings.rate = rate;
    settings.looping = true;
    return settings;
}

ParticleSettings Carried(ParticleSettings settings) {
    settings.followsObject = true;
    return settings;
}

void Add(SceneObject& object, std::initializer_list<ParticleSettings> systems) {
    // Each entry becomes a component of its own, so one object can carry many systems.
    for (const ParticleSettings& settings : systems) object.Add<ParticleSystem>(settings);
}

void AddOneShot(SceneObject& root, std::initializer_list<ParticleSettings> systems) {
    // The systems go on first, so they are in place when OneShotEffect arrives. The list may be
    // empty if children hold the particles, as in BuildVictory.
    Add(root, systems);
    root.Add<OneShotEffect>();
}

} // namespace TavroZumbit::particles
