#pragma once

#include "kit/Kit.h"

/// Cheap pieces that the props of every place are built from.
namespace art::world {

/// A box that stands on y 0, without an underside.
Mesh Block(Vec3 size);

/// An open-ended upright tube.
Mesh Post(float radius, float height, int sides = 5);

/// Rectangles and discs that face +z.
Mesh Panel(Vec2 size);
Mesh Disc(float radius, int sides = 10);

/// An outline lying on the ground, its y along z.
Mesh Flat(const Outline& outline);

/// A shape that is `middle` at the origin and `rim` at its outline. It faces +z.
Mesh Fan(const Outline& outline, Color middle, Color rim);

/// A band between two circles, facing +z.
Mesh Ring(float innerRadius, float outerRadius, int sides);

/// Lays a shape that faces +z on the ground, its y along z.
Mesh LaidDown(const Mesh& shape);

/// A mesh together with its image across z 0.
Mesh FrontAndBack(const Mesh& front);

/// A doorway's outline, standing on y 0.
Outline Archway(Vec2 size, int steps = 4);

/// A wheel with spokes, round the x axis.
Mesh CartWheel(float radius, Color rim, Color spokes);

/// A pole with a pennant.
Mesh Flag(float height, Color color);

/// The point `share` of the way along a slack rope.
Vec3 OnRope(Vec3 from, Vec3 to, float sag, float share);
Mesh Rope(Vec3 from, Vec3 to, float sag, Color color);

/// A sloping striped canopy with a scalloped hem. Its back edge lies along the x axis.
Mesh Awning(float width, float depth, Color color, int stripes);

Mesh Barrel(float radius, float height, Color color, Color hoops, int sides = 8);

/// A worn, faceted stone that stands on y 0.
Mesh Boulder(Vec3 radii, Color color, unsigned seed, int sides = 7);

} // namespace art::world
