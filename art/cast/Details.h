#pragma once

#include "kit/Kit.h"

/// Small parts that several figures share. All face +z from the origin, ready to be laid `Onto` a surface.
namespace art {

/// A shallow oval dome.
Mesh Lens(Vec2 radii, float bulge, int sides = 12);

/// An oval raised to a point in the middle: the cheapest spot that stays above a curved surface.
Mesh Spot(Vec2 radii, int sides = 8);

struct EyeStyle {
    Vec2 radii;
    Color iris;
    Color white = palette::kWhite;
    float irisShare = 0.7f;
    Vec2 gaze{-0.12f, 0}; ///< The iris's offset as a share of the radii. A slight squint looks focused.
    int sides = 14;
};

/// The eye that lies on the +x side of a face: self-lit, with outline, iris and pupil.
Mesh Eye(const EyeStyle& style);

/// A pair of eyes whose middles are at `rightEye` and its mirror image, with highlights from one light.
Mesh EyePair(const EyeStyle& style, Vec2 rightEye);

/// A lightning flash, `height` tall.
Outline Flash(float height);

/// A brush stroke through `points` that swells to `width` and tapers at both ends.
Mesh Stroke(const Path& points, float width);

/// The band between two curves of as many points each, listed from left to right.
Mesh Ribbon(const Outline& lower, const Outline& upper);

/// A line of `steps` pieces whose ends lie `curl` above its middle.
Outline Bow(float width, float y, float curl, int steps = 8);

/// An open, happy mouth with upper teeth and a tongue.
Mesh Laugh(Vec2 size);

/// A row of clenched teeth. A positive `curl` grins, a negative one snarls.
Mesh Teeth(Vec2 size, float curl, int count);

} // namespace art
