#pragma once

#include "world/Dice.h"
#include "world/Roadside.h"

/// What the roads and arenas of all places have in common. Edge pieces are made for the right-hand side.
namespace art::world {

/// Heights of the flat layers of a road. They are far enough apart not to flicker in the distance.
inline constexpr float kPatchLift = 0.02f;
inline constexpr float kMarkingLift = 0.04f;
inline constexpr float kEmblemLift = 0.06f;

/// A flat strip between two values of x, as long as a segment.
Mesh Strip(float fromX, float toX, float y = 0);

/// `count` copies at `x`, spaced so that the spacing carries on into the next segment.
Mesh AlongRoad(const Mesh& piece, int count, float x);

/// The road's surface, shading from `middle` to `edge` at the kerbs.
Mesh Surface(Color middle, Color edge);

/// The land on both sides, out to beyond the edge of the view.
Mesh Land(Color color);
/// Patches of a second colour on the land near the road.
Mesh Blotches(Color color);

/// Rounded kerbstones in two alternating colours.
Mesh Kerb(Color first, Color second);

/// A bar along the whole segment.
Mesh Rail(float x, float y, float radius, Color color);

/// A broken line of rounded dashes.
Mesh Dashes(float x, int count, Color color);

/// Small flat things dropped all over the road.
Mesh Litter(const std::vector<Mesh>& pieces, int count, unsigned seed);

/// A ring for a fight: rays within a chequered rim, with a chequered line across the road before and behind it.
Mesh FightRing(Color floor, Color rays, Color rim, Color trim);

/// Joins the two parts of a road or an arena. `floor` lists its upper layers first, so that no pixel is shaded twice.
Model RoadModel(std::string name, const Mesh& floor, const Mesh& rightEdge);

} // namespace art::world
