#pragma once

#include "kit/Mesh.h"
#include "kit/Outlines.h"

/// White shapes to paint and place. Boxes, balls, rings and extrusions are centred on the origin; whatever is turned
/// on the lathe stands on y 0.
namespace art {

/// 12 triangles.
Mesh Box(Vec3 size);

/// Shaded as if round: 44 triangles at one step, 108 at two, 204 at three.
Mesh RoundedBox(Vec3 size, float radius, int steps = 1);

/// About `sides` x (`sides` - 2) triangles.
Mesh Sphere(float radius, int sides = 10);
Mesh Ellipsoid(Vec3 radii, int sides = 10);

/// Between an ellipsoid (`squareness` 0) and a box (1).
Mesh Pillow(Vec3 radii, float squareness, int sides = 16);

/// The upper half of an ellipsoid, open below.
Mesh Dome(Vec3 radii, int sides = 10);

/// Spins a profile of {radius, y} points round y. List it from the bottom up; a radius of 0 closes an end.
Mesh Lathe(const Outline& profile, int sides = 10, float creaseDegrees = 62);

/// One ring of a lathe's profile, and the colour of the surface that leads up to it.
struct Band {
    float radius;
    float y;
    Color color;
};

/// A lathe painted in crisp bands at no cost in triangles.
Mesh BandedLathe(const std::vector<Band>& profile, int sides = 10, float creaseDegrees = 62);

Mesh Cylinder(float radius, float height, int sides = 10);
Mesh RoundedCylinder(float radius, float height, float bevel, int sides = 10);

/// Open below.
Mesh Cone(float radius, float height, int sides = 10);

/// Lies flat, round y. `thickness` is the radius of its cross-section.
Mesh Torus(float radius, float thickness, int sides = 12, int crossSides = 5);

/// A filled outline, concave or not, that faces +z.
Mesh Polygon(const Outline& outline);

/// A filled outline given depth along z, with both rims chamfered by `bevel`.
Mesh Extrude(const Outline& outline, float depth, float bevel = 0);

/// An open-ended tube. `radii` are spread evenly along the path; a radius of 0 closes an end.
Mesh Tube(const Path& path, const std::vector<float>& radii, int sides = 6);

/// An open-ended straight tube.
Mesh Rod(Vec3 from, Vec3 to, float radius, int sides = 6);

/// A limb with round ends.
Mesh Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);

/// A smooth surface through `pointAt(u, v)`, both from 0 to 1. With u along +x and v along +y it faces +z; with u
/// along +z and v along +x it faces up.
Mesh Sheet(int uSteps, int vSteps, const std::function<Vec3(float u, float v)>& pointAt);

} // namespace art
