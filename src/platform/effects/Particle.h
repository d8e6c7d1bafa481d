#pragma once
// A particle's whole life follows from its birth, so nothing is worked out for it until it is drawn.

#include "platform/effects/ParticleSettings.h"

namespace platform {

/// The particles that a system gave off in one frame.
struct ParticleBatch {
    double time; ///< Of the last birth, on the system's clock.
    float span;  ///< The others were born at even intervals over this long before it.
    int count;
    uint64_t seed;
    Mat4 pose;  ///< Of the emitter, at `time`.
    Vec3 drift; ///< How far the emitter moved during the span.
    FloatRange speed;
};

/// A particle at one moment, in the space that it is drawn in.
struct Particle {
    Vec3 position;
    Vec3 heading; ///< Of length 1.
    float length; ///< What its speed adds to its width.
    float size;
    float angle;
    float flip; ///< The share of its height that shows, -1 to 1.
    Vec3 tumbleAxis;
    size_t model;
    Color color;
};

/// Particle `index` of `batch` at `now`, while it lives. `isFlat` keeps it in the x-y plane.
std::optional<Particle> ParticleAt(const ParticleSettings& settings, const ParticleBatch& batch, int index, double now,
                                   bool isFlat);

} // namespace platform
