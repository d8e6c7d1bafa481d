/*
 * Works out a particle's state at any moment from its batch, its index and the time, keeping
 * nothing between calls. ParticleAt seeds a generator, draws the same birth again each time, and
 * has Fly or Bounce carry it to its present age by formula. The order of the random draws is
 * therefore part of every effect: a draw added in the middle changes all that follow it.
 */
#include "platform/effects/Particle.h"

#include "platform/core/Random.h"

namespace platform {
namespace {

// Counts flights, the first fall included. After the last one the particle stays where it landed
// and turns no further.
constexpr int kMostBounces = 4;
/// How far a bouncing particle's centre stays above the ground, as a share of its size.
constexpr float kRestingHeight = 0.15f;
/// The share of its level speed and its spin that a particle keeps at each bounce.
constexpr float kGroundGrip = 0.6f;

struct Motion {
    Vec3 position;
    Vec3 velocity;
    float spinSeconds; ///< How long it would have taken to turn this far at its first rate.
};

float Draw(Random& random, FloatRange range) {
    return random.Float(range.min, range.max);
}

/// A unit vector at an angle from +z whose cosine is given.
Vec3 AroundForward(float cosine, float bearing) {
    // Rounding can bring the cosine slightly above 1, and the root of a negative number would
    // spoil the vector.
    const float sine = std::sqrt(std::max(1 - cosine * cosine, 0.0f));
    return {sine * std::cos(bearing), sine * std::sin(bearing), cosine};
}

/// The start point, and a velocity of length 1, in the emitter's space.
Motion Launch(const Emitter& emitter, Random& random, bool isFlat) {
    const float bearing = random.Float(0, 2 * kPi);
    const bool isRing = emitter.kind == Emitter::Kind::Ring;
    Vec3 heading;
    Vec3 outward;
    if (isFlat) {
        const float aim = std::atan2(emitter.direction.y, emitter.direction.x);
        // A cosine of 0 puts the vector in the x-y plane, where the bearing alone gives its
        // direction.
        heading = outward = AroundForward(0, isRing ? bearing : aim + Radians(emitter.spread) * random.Float(-1, 1));
    } else {
        const Quat aim = LookRotation(emitter.direction);
        // An even draw of the cosine, not of the angle, spreads the headings evenly over the
        // sphere's surface instead of crowding them at the middle of the cone.
        const float widest = std::cos(Radians(emitter.spread));
        heading = aim * AroundForward(isRing ? widest : random.Float(widest, 1), bearing);
        // A ring's particles start at right angles to its direction but head off at its spread.
        // Emitter::Ring with a tilt of 30 has a spread of 60, so they climb at 30 degrees.
        outward = isRing ? aim * AroundForward(0, bearing) : heading;
    }
    const Vec3 inBox{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
    return {outward * Draw(random, emitter.radius) + inBox * emitter.box, heading};
}

Motion Fly(const Motion& start, float gravity, float drag, float seconds) {
    const Vec3 pull = kUp * -gravity;
    // Apart from the rest because the formulas below divide by the drag.
    if (drag <= 0) {
        return {start.position + (start.velocity + pull * seconds * 0.5f) * seconds, start.velocity + pull * seconds,
                seconds};
    }
    // With drag the velocity nears `terminal`, and what it has beyond that shrinks exponentially.
    // At a drag of 2, about 0.37 of the excess is left after half a second.
    const Vec3 terminal = pull / drag;
    const Vec3 excess = start.velocity - terminal;
    const float left = std::exp(-drag * seconds);
    return {start.position + terminal * seconds + excess * (1 - left) / drag, terminal + excess * left, seconds};
}

Motion Bounce(Motion motion, float gravity, float bounce, float ground, float seconds) {
    motion.position.y = std::max(motion.position.y, ground);
    float spinSeconds = 0;
    float spinShare = 1;
    for (int hop = 0; hop < kMostBounces && seconds > 0; ++hop) {
        const float rise = motion.velocity.y;
        const float drop = std::max(motion.position.y - ground, 0.0f);
        // The time until the ground is reached, or what remains if that is less. From the ground
        // at 10 upward with a gravity of 20, it is (10 + 10) / 20 = 1 second.
        const float airborne = std::min((rise + std::sqrt(rise * rise + 2 * gravity * drop)) / gravity, seconds);
        motion = Fly(motion, gravity, 0, airborne);
        // Later flights count for less: 1 second and then 0.5 seconds give 1 + 0.5 * 0.6 = 1.3.
        spinSeconds += airborne * spinShare;
        seconds -= airborne;
        // Time left over means that it has landed. A fall at -10 with a bounce of 0.5 goes on at 5
        // upward.
        if (seconds > 0) motion.velocity *= Vec3(kGroundGrip, -bounce, kGroundGrip);
        spinShare *= kGroundGrip;
    }
    return {motion.position, motion.velocity, spinSeconds};
}

// Needs at least one value and a share from 0 to 1. For {0, 1, 0} at 0.75 the place is 1.5, which
// gives 0.5. At a share of 1 the last value is blended with itself.
float SampleEvenly(const std::vector<float>& values, float share) {
    const float place = share * float(values.size() - 1);
    const size_t index = size_t(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - float(index));
}

} // namespace

std::optional<Particle> ParticleAt(const ParticleSettings& settings, const ParticleBatch& batch, int index, double now,
                                   bool isFlat) {
    Random random(batch.seed + uint64_t(index));
    // Index 0 is the newest. In a batch of 4, index 2 was born half the span earlier.
    const float earlier = float(index) / float(batch.count);
    const float age = float(now - batch.time) + batch.span * earlier;
    const float lifetime = Draw(random, settings.lifetime);
    if (age >= lifetime) return std::nullopt;

    // Read from the pose's x axis alone and used for all directions. Size and gravity follow it,
    // so an effect at half scale also falls half as far.
    const float scale = glm::length(Vec3(batch.pose[0]));
    const float size = Draw(random, settings.size) * scale;
    const float gravity = settings.gravity * scale;
    const Motion launch = Launch(settings.from, random, isFlat);
    // The 0 keeps the emitter's position out of a direction; its scale stays in and so applies to
    // the speed.
    const Vec3 aim = batch.pose * Vec4(launch.velocity, 0);
    // Moves the start back to where the emitter was at this birth, so that a fast one leaves an
    // even trail instead of clumps.
    const Motion start{Vec3(batch.pose * Vec4(launch.position, 1)) - batch.drift * earlier,
                       aim * Draw(random, batch.speed)};
    // Bounce divides by gravity, so without any the particle flies freely.
    const Motion motion = settings.bounce > 0 && gravity > 0
                              ? Bounce(start, gravity, settings.bounce, size * kRestingHeight, age)
                              : Fly(start, gravity, settings.drag, age);
    const float speed = glm::length(motion.velocity);

    // A particle at rest has no heading of its own and keeps the one it was launched with.
    Particle particle{.position = motion.position,
                      .heading = speed > 0 ? motion.velocity / speed : Normalized(aim),
                      .length = speed * settings.stretch,
                      .size = size * SampleEvenly(settings.sizeOverLife, age / lifetime),
                      .angle = Draw(random, settings.angle),
                      .flip = std::cos(Radians(Draw(random, settings.flutter) * age)),
                      .color = settings.colors[random.Int(0, int(settings.colors.size()))]};
    particle.angle += Draw(random, settings.spin) * motion.spinSeconds;
    if (settings.colorOverLife) particle.color *= settings.colorOverLife->At(age / lifetime);
    if (!settings.models.empty()) {
        particle.model = size_t(random.Int(0, int(settings.models.size())));
        // Launch serves here only as a source of a random unit vector.
        particle.tumbleAxis = Launch(Emitter::Sphere(), random, false).velocity;
    }
    return particle;
}

} // namespace platform
