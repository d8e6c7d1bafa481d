/*
 * Fills in the settings of three particle effects. They leave playOnEnable off, so an emitter made
 * from them waits until it is told to play, unless the caller turns that on.
 */
#include "content/kit/Sparkles.h"

namespace TavroZumbit::kit {

// Speed and size grow with `reach` while lifetime and drag stay fixed: 150 gives speeds of 300 to
// 750 and stars of 21 to 45.
ParticleSettings StarBurst(int count, float reach) {
    return {.sprite = {"fx/star"},
            .burst = count,
            .playOnEnable = false,
            .lifetime = {0.4f, 0.75f},
            .speed = {reach * 2, reach * 5},
            .size = {reach * 0.14f, reach * 0.3f},
            .angle = {0, 360},
            .spin = {-240, 240},
            .drag = 4.5f,
            .colors = {kGold, kGold, kWhite},
            .sizeOverLife = {0.6f, 1, 0.9f, 0}};
}

// The vector is normalized, so {0.5, 1} and {1, 2} fire alike.
ParticleSettings Confetti(Vec2 direction) {
    return {.sprite = {"fx/confetti"},
            .burst = 70,
            .playOnEnable = false,
            .from = Emitter::Cone(24, Normalized(Vec3(direction, 0))),
            .lifetime = {2.2f, 3.4f},
            .speed = {1200, 4200},
            .size = {28, 48},
            .angle = {0, 360},
            .spin = {-300, 300},
            .flutter = {250, 700},
            .gravity = 800,
            .drag = 2.2f,
            .colors = {kGold, kMint, kWhite, Rgb(0x2F80FF), Rgb(0xF0453A), Rgb(0xC77DFF)},
            .colorOverLife = Gradient::Fading({kWhite}, 0.8f)};
}

// At 45 a second and lives of 0.35 to 0.7 seconds, about 24 are alive at once.
ParticleSettings RisingTwinkles(float width) {
    return {.sprite = {"fx/twinkle"},
            .rate = 45,
            .looping = true,
            .playOnEnable = false,
            .from = Emitter::Box({width, 10, 0}),
            .lifetime = {0.35f, 0.7f},
            .speed = {30, 160},
            .size = {40, 90},
            .colors = {kGold, kWhite},
            .sizeOverLife = {0, 1, 0}};
}

} // namespace TavroZumbit::kit
