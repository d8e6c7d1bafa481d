#pragma once
// All that describes a particle system, in one value:
//
//     object.Add<ParticleSystem>(ParticleSettings{
//         .sprite = {"fx/spark"}, .blend = Blend::Additive, .facing = Facing::Heading, .burst = 12,
//         .from = Emitter::Cone(40), .lifetime = {0.2f, 0.4f}, .speed = {10, 20}, .gravity = 30,
//         .colorOverLife = Gradient::Fading({kWhite, Rgb(0xFFC933)})});
//
// Lengths are in the object's units, which on a canvas are reference pixels. Times are seconds, angles degrees.

#include <optional>

#include "platform/effects/Gradient.h"
#include "platform/paint/Overlays.h"
#include "platform/paint/Painter.h"
#include "platform/render/Model.h"

namespace platform {

/// Each particle draws its own value from the range.
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Where particles start and which way they head. On a canvas every shape is flattened into the screen.
struct Emitter {
    enum class Kind { Cone, Ring };

    /// Within `degrees` of `direction`.
    static Emitter Cone(float degrees, Vec3 direction = kForward) {
        return {.direction = direction, .spread = degrees};
    }
    /// Outward in every direction, from up to `radius` away.
    static Emitter Sphere(float radius = 0) { return {.spread = 180, .radius = {0, radius}}; }
    /// From anywhere in a box, within `degrees` of `direction`.
    static Emitter Box(Vec3 size, Vec3 direction = kUp, float degrees = 0) {
        return {.direction = direction, .spread = degrees, .box = size};
    }
    /// From a level circle: outward, tilted up by `degrees`. At 90 they rise straight up.
    static Emitter Ring(float radius, float degrees = 0) {
        return {.kind = Kind::Ring, .direction = kUp, .spread = 90 - degrees, .radius = radius};
    }

    Kind kind = Kind::Cone;
    Vec3 direction = kForward;
    float spread = 0; ///< From `direction`: at most for a cone, exactly for a ring.
    FloatRange radius;
    Vec3 box;
};

enum class Facing {
    Camera,
    Ground, ///< Lies flat.
    Heading ///< Toward the camera, with the sprite's +x along the particle's way.
};

struct ParticleSettings {
    // Look
    Sprite sprite;
    std::vector<Model> models; ///< In place of a sprite, in the world: each particle is one of them, lit and tumbling.
    Blend blend = Blend::Alpha;
    Facing facing = Facing::Camera;
    float stretch = 0;   ///< With Facing::Heading: longer by the way it covers in this time.
    float anchor = 0.5f; ///< Where the particle is along its sprite, from 0 at the left edge to 1 at the right.

    // Emission
    int burst = 0;      ///< At the start of each round.
    float rate = 0;     ///< A second, throughout the round.
    float duration = 1; ///< Of a round.
    bool looping = false;
    float delay = 0; ///< From Play to the first round.
    bool playOnEnable = true;
    bool followsObject = false; ///< Local space: particles move with the object instead of being left behind.
    Emitter from = Emitter::Sphere();

    // Each particle
    FloatRange lifetime = 1;
    FloatRange speed = 0;
    FloatRange size = 1; ///< A sprite's width, or a model's scale.
    FloatRange angle = 0;
    FloatRange spin = 0;    ///< A second.
    FloatRange flutter = 0; ///< Degrees a second by which a sprite flips over, like confetti.
    float gravity = 0;      ///< Downward acceleration.
    float drag = 0;         ///< The speed falls to about a third in 1 / drag seconds.
    float bounce = 0;       ///< Above 0: it bounces at height 0 with this share of its speed, and has no drag.
    std::vector<Color> colors{kWhite};     ///< Each particle takes one of them.
    std::optional<Gradient> colorOverLife; ///< Multiplies that.
    std::vector<float> sizeOverLife{1};    ///< Multiplies the size: values at even intervals from birth to death.

    /// Paints it among the canvases, in this place. On a canvas the default is just above that canvas.
    std::optional<Sorting> sorting;
};

} // namespace platform
