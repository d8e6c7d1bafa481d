#pragma once

#include "kit/Kit.h"

namespace art {

/// The parts of a wind-up enemy, each in its place. All enemies share one skeleton and one set of movements.
struct WindUp {
    /// A part and the point round which it turns.
    struct Part {
        Vec3 pivot;
        Mesh mesh;
    };

    Part body;
    Part head;
    Part hat;        ///< Wobbles after the head, and pops off in the end.
    Part arm;        ///< The right one; the left is its mirror image, and does the punching and throwing.
    Mesh heldInLeft; ///< Modelled in the right hand.
    Part leg;        ///< The right one.
    Part key;        ///< Modelled round its pivot.
    Vec3 gunMount;
    bool aims = false; ///< Whether the right arm stays raised to the gun mount.
    float strideSeconds;
};

/// Rigs the parts and adds the clips idle, walk, punch, throw and die.
Model Assemble(std::string name, const WindUp& parts);

/// A brass key whose shaft runs back from the origin and whose wings reach `span` to either side.
Mesh WindUpKey(float span, float shaftLength, int sides = 6);

} // namespace art
