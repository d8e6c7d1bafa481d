#pragma once

#include <vector>

#include "kit/Space.h"

namespace art {

/// Points in the xy plane: a closed shape to fill or extrude, or the profile of a lathe.
using Outline = std::vector<Vec2>;

/// Points in space for a tube to follow.
using Path = std::vector<Vec3>;

Outline Circle(float radius, int sides = 12);
Outline Oval(Vec2 radii, int sides = 12);

/// Part of an oval, both ends included; 0 degrees is +x and 90 is +y.
Outline Arc(Vec2 radii, float fromDegrees, float toDegrees, int steps = 6);

Outline Rectangle(Vec2 size);
Outline RoundedRectangle(Vec2 size, float radius, int steps = 2);

/// With one point straight up.
Outline Star(int points, float outerRadius, float innerRadius);
Outline Gear(int teeth, float outerRadius, float innerRadius);

/// Completes the right half of a shape with its mirror image. Points at x 0 are not doubled.
Outline Symmetric(const Outline& rightHalf);

/// The outline as a path at z 0.
Path PathOf(const Outline& outline);

/// A smooth curve through `points`, with `steps` pieces between neighbours.
Path Spline(const Path& points, int steps = 3);

/// A coil that rises from y 0.
Path Helix(float radius, float height, float turns, int stepsPerTurn = 6);

} // namespace art
