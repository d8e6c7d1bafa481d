/*
 * Makes the pieces of one stretch of road: surface, land, kerbs, rails, markings, litter and the
 * ring for fights. Each stretch is kSegmentLength long and centred on z 0, and repeated pieces are
 * spaced by an equal share of that length. Patterns therefore carry on unbroken where one stretch
 * meets the next. Most side pieces are made for the right and mirrored. RoadModel joins floor and
 * edges into a model with two meshes.
 */
#include "world/Road.h"

#include <cmath>

#include "world/Parts.h"

namespace art::world {
namespace {

constexpr float kLandEdge = 140;

Mesh ChequeredLine(Color color) {
    constexpr int kSquares = 8;
    constexpr float kSide = kRoadEdge / kSquares;
    // Eight squares with gaps of the same size span the road from edge to edge. The half-square
    // shift matters: turning the row by half a circle then drops its squares into the gaps, one
    // row further along z, and makes the chequers.
    const Mesh row = Flat(Rectangle(Vec2(kSide))).Row(kSquares, {2 * kSide, 0, 0}).Move(Vec3(1, 0, 1) * kSide / 2.0f);
    return row.Around(2).Paint(color);
}

} // namespace

Mesh Strip(float fromX, float toX, float y) {
    return Flat(Rectangle({toX - fromX, kSegmentLength})).Move({(fromX + toX) / 2, y, 0});
}

Mesh AlongRoad(const Mesh& piece, int count, float x) {
    // With `count` pieces at this spacing, half a gap is left at each end, which the next stretch
    // completes.
    return piece.Row(count, {0, 0, kSegmentLength / count}).Move({x, 0, 0});
}

Mesh Surface(Color middle, Color edge) {
    constexpr float kShadeFrom = 9;
    // The middle is one flat colour up to x 9, and the shading towards the edge happens outside
    // it.
    return Strip(-kShadeFrom, kShadeFrom).Paint(middle) +
           Strip(kShadeFrom, kKerbEdge).Gradient(middle, edge, kRight).Mirrored();
}

Mesh Land(Color color) {
    return Strip(kKerbEdge, kLandEdge).Paint(color).Mirrored();
}

Mesh Blotches(Color color) {
    constexpr int kBlotches = 10;
    // A fixed seed gives the same blotches every time. Adding or reordering draws changes all that
    // follow.
    Dice dice(5);
    Mesh blotches;
    for (int i = 0; i < 2 * kBlotches; ++i) {
        const Vec2 radii{dice.Between(2.5f, 5), dice.Between(2.5f, 4.5f)};
        // Adding the blotch's own radius keeps its inner side from crossing the kerb's edge, even
        // when the last draw is 0.
        const float x = (i % 2 == 0 ? -1 : 1) * (kKerbEdge + radii.x + dice.Between(0, 12));
        const int pair = i / 2; // One on each side.
        const float z = (float(pair) + 0.5f) * kSegmentLength / kBlotches - kSegmentEnd;
        blotches += Flat(Oval(radii, 9)).Move({x, kMarkingLift, z});
    }
    return blotches.Paint(color);
}

Mesh Kerb(Color first, Color second) {
    constexpr int kPairs = 12;
    // A pair is two stones, so this is half of a pair's length.
    constexpr float kStone = kSegmentLength / kPairs / 2;
    const Mesh stone = Sheet(1, 3, [](float u, float v) {
        // As v goes from 0 to 1 the angle goes from half a turn back to 0, over the top, which
        // makes a half-round stone.
        const Vec2 round = OnCircle(0.5f - v / 2);
        return Vec3(0.55f * round.x, 0.55f * round.y, kStone * u);
    });
    // One stone lies on each side of z 0, so the pair is centred as AlongRoad needs.
    return AlongRoad(stone.Coat(first) + stone.Coat(second).Move({0, 0, -kStone}), kPairs, kKerbEdge - 0.45f);
}

Mesh Rail(float x, float y, float radius, Color color) {
    return Rod({x, y, -kSegmentEnd}, {x, y, kSegmentEnd}, radius, 5).Paint(color);
}

Mesh Dashes(float x, int count, Color color) {
    return AlongRoad(Flat(RoundedRectangle({0.56f, 4.2f}, 0.16f, 1)).Paint(color).Move({0, kMarkingLift, 0}), count, x);
}

Mesh Litter(const std::vector<Mesh>& pieces, int count, unsigned seed) {
    Dice dice(seed);
    Mesh litter;
    for (int i = 0; i < count; ++i) {
        // There must be at least one piece to pick from.
        const Mesh& piece = dice.Pick(pieces);
        const Vec3 reach = piece.Extent().high;
        // The factor 1.3 covers the largest scale drawn below, 1.2. It measures the +x and +z
        // sides, so pieces should be centred.
        const float margin = 1.3f * std::max(reach.x, reach.z);
        // Most of it gathers by the kerbs, which keeps the middle of the road clear for play.
        const float across = std::sqrt(dice.Between(0, 1)) * (kRoadEdge - margin);
        // Sides alternate and z advances in even steps. Four pieces stand at -0.75, -0.25, 0.25
        // and 0.75 of the reach, so none crowd together. The square root above turns a draw of
        // 0.25 into 0.5, which sends three quarters of them to the outer half.
        const Vec3 at{i % 2 == 0 ? across : -across, 0, (2 * (i + 0.5f) / count - 1) * (kSegmentEnd - margin)};
        const Mesh sized = piece.Scale(dice.Between(0.7f, 1.2f));
        litter += sized.Rotate({0, dice.Within(180), 0}).Move(at);
    }
    return litter;
}

Mesh FightRing(Color floor, Color rays, Color rim, Color trim) {
    constexpr int kSides = 48;
    constexpr float kLineDistance = 27;
    // The three bands meet at 11.7 and 12.9 without overlapping, so they can share one height.
    // With 24 stripes over 48 sides, each stripe covers two whole sides.
    const Mesh ring = LaidDown(Ring(12.9f, 13.3f, kSides)).Paint(trim) +
                      LaidDown(Ring(11.7f, 12.9f, kSides)).Stripes(rim, trim, kSides / 2) +
                      LaidDown(Ring(0, 11.7f, kSides)).Stripes(floor, rays, kSides / 2);
    const Mesh lines = FrontAndBack(ChequeredLine(trim).Move({0, 0, kLineDistance}));
    return (ring + lines).Move({0, kEmblemLift, 0});
}

Model RoadModel(std::string name, const Mesh& floor, const Mesh& rightEdge) {
    Model model(std::move(name), floor);
    // Takes the right edge alone and mirrors it, so a caller that passes both sides would get them
    // twice.
    model.AddMesh("Edges", SeenFromRoad(rightEdge.Mirrored()));
    return model;
}

} // namespace art::world
