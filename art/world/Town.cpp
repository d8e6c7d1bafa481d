/*
 * Assembles a town at night: a road, an arena, four sceneries and a backdrop, returned together by
 * Town. Ground colours are mixed with lamplight by UnderLamps from their position in the segment,
 * so a piece has to be in place before it is lit. The sceneries borrow one set of props, put their
 * landmarks by hand and let Built fill the rest. Floors list their upper layers first, whereas the
 * backdrop adds its layers from the furthest to the nearest.
 */
#include <cmath>

#include "world/Parts.h"
#include "world/Road.h"
#include "world/Skyline.h"
#include "world/TownProps.h"
#include "world/World.h"

namespace art::world {
namespace {

using namespace palette;
using namespace town;

constexpr Color kFog = Hex(0x54489C);
constexpr Color kCobble = Hex(0x545C9C);
constexpr Color kPavement = Hex(0x645CA4);
// Each unit of height shifts a shadow by 0.375 in x and 0.65 in z. The direction's y must stay
// away from 0, since CastShadow divides by it.
const Shade kShade = {{0.3f, -0.8f, 0.52f}, Hex(0x48448C)};

constexpr int kLamps = 4;
constexpr float kLampGap = kSegmentLength / kLamps;
constexpr float kLampX = 15.7f;

/// `color` as it looks at a point of the ground, in the pool of the nearest street lamp.
Color UnderLamps(Color color, Vec3 at) {
    constexpr float kPoolRadius = 11;
    // Pools centre on |x| 13.7, 2 nearer the road than the posts, and on z -37.5, -12.5, 12.5 and
    // 37.5. The remainder gives the signed distance to the nearest of these, so z 20 is 7.5 away.
    const Vec2 fromLamp{std::abs(at.x) - (kLampX - 2), std::remainder(at.z - kLampGap / 2, kLampGap)};
    const float nearness = std::max(0.0f, 1 - glm::length(fromLamp) / kPoolRadius);
    // The power of 1.5 makes the light fall off quickly: 0.95 at the centre, but about 0.34
    // halfway out, at 5.5.
    return Mix(color, Hex(0xFFC878), 0.95f * nearness * std::sqrt(nearness));
}

/// Courses of stones, each its own tone, with a dark bed showing in the joints.
Mesh Cobbles() {
    // Keep this even: odd courses are shifted by half a stone, and the pattern has to alternate
    // across the join with the next segment.
    constexpr int kCourses = 36;
    constexpr int kAcross = 8;
    constexpr float kJoint = 0.18f;
    const Vec2 pitch{2 * kRoadEdge / kAcross, kSegmentLength / kCourses};
    Dice dice(9);
    Mesh stones;
    for (int course = 0; course < kCourses; ++course) {
        const float z = (course + 0.5f) * pitch.y - kSegmentEnd;
        // A stone is 3.5 wide. Odd courses start at -15.75, so their first and last stones are
        // trimmed to 1.75 by the limits below. A trimmed stone must stay wider than the joint, or
        // its outline would turn inside out.
        for (float x = -kRoadEdge - course % 2 * pitch.x / 2; x < kRoadEdge; x += pitch.x) {
            const float left = std::max(x, -kRoadEdge);
            const float right = std::min(x + pitch.x, kRoadEdge);
            const Color tone = Mix(kCobble, Hex(0x6468AC), dice.Between(0, 1));
            const auto wobble = [&dice](Vec2 corner) { return corner + Vec2{dice.Within(0.06f), dice.Within(0.06f)}; };
            Outline outline = Rectangle(Vec2(right - left, pitch.y) - kJoint);
            for (Vec2& corner : outline) corner = wobble(corner);
            // Moved before it is painted, because UnderLamps needs the place in the segment. The
            // half of the stone nearer the camera gets the darker tone.
            stones += Flat(outline).Move({(left + right) / 2, 0, z}).Paint([&](Vec3 at) {
                return UnderLamps(at.z > z ? tone : Darker(tone, 0.08f), at);
            });
        }
    }
    // The bed lies lower than the stones and comes after them, as the upper layers go first.
    return stones + Strip(-kKerbEdge, kKerbEdge, -kMarkingLift).Paint(Hex(0x484C88));
}

/// Chequered flagstones between the kerb and the houses.
Mesh Pavement() {
    // An even number of rows lets the chequers carry on into the next segment.
    constexpr int kRows = 28;
    constexpr float kSide = kSegmentLength / kRows;
    Mesh flags;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < 2; ++column) {
            const Color tone = Lighter(kPavement, (row + column) % 2 == 0 ? 0.04f : 0.11f);
            const Vec3 at{kKerbEdge + (column + 0.5f) * kSide, kEmblemLift, (row + 0.5f) * kSide - kSegmentEnd};
            flags +=
                Flat(Rectangle(Vec2(kSide))).Move(at).Paint([tone](Vec3 point) { return UnderLamps(tone, point); });
        }
    }
    return flags.Mirrored();
}

// Callers put their markings in front of this, since it is the lowest part of the floor they hand
// to RoadModel.
Mesh Ground() {
    return Cobbles() + Pavement() + Land(kPavement);
}

Mesh Lamps() {
    // Each string of lights is one lamp gap long, 25, and so ends at the top of the next lamp. The
    // last one reaches into the following segment.
    const Mesh span = StreetLamp() + FairyLights({0, 6, 0}, {0, 6, kLampGap}, 9);
    return AlongRoad(span, kLamps, kLampX);
}

Mesh LitKerb(Color first, Color second) {
    return Kerb(first, second).Edit([](Vertex& vertex) { vertex.color = UnderLamps(vertex.color, vertex.position); });
}

// Three layers, the highest first: a hub, a disc in the colour of the cobbles that looks like a
// hole, and the gear. They are stacked along z, which becomes height once they are laid down.
Mesh CogInlay(float radius, Color color) {
    return LaidDown(Disc(0.3f * radius, 12).Paint(color).Move({0, 0, 2 * kPatchLift}) +
                    Disc(0.6f * radius, 16).Paint(kCobble).Move({0, 0, kPatchLift}) +
                    Polygon(Gear(10, radius, 0.8f * radius)).Paint(color));
}

Model Road() {
    constexpr Color kWornBrass = Hex(0x9C8480);
    const Mesh tramlines = Strip(4.45f, 4.75f, kMarkingLift).Paint(kWornBrass).Mirrored();
    const Mesh covers = AlongRoad(CogInlay(2, Mix(kWornBrass, kCobble, 0.4f)).Move({0, kPatchLift, 0}), 2, 0);
    const Mesh bollard =
        Lathe({{0.3f, 0}, {0.22f, 1.5f}, {0.4f, 1.8f}, {0, 2.2f}}, 4, 100).Gradient(kWroughtIron, kBrass);
    // The floor covers both sides, hence the mirrored tramlines, but the edge holds only its
    // right-hand half.
    return RoadModel("road_town", tramlines + covers + Ground(),
                     LitKerb(Hex(0x9894D0), Hex(0x7470B4)) + Lamps() + AlongRoad(bollard, 16, kLampX) +
                         Rail(kLampX, 1.3f, 0.16f, kCopper));
}

Model Arena() {
    constexpr Color kDial = Hex(0xC8A878);
    const Mesh hours =
        Flat({{-0.5f, 11}, {0, 8.6f}, {0.5f, 11}}).Around(12).Paint(kDial) + CogInlay(5, Mix(kDial, kCobble, 0.35f));
    const Mesh ring = FightRing(Hex(0x6464A8), Hex(0x58589C), kWroughtIron, kDial);
    // The collar's radius of 0.85 stands out 0.2 from the rail of 0.65 that runs through it.
    const Mesh collar =
        Rod({0, 1.2f, -0.4f}, {0, 1.2f, 0.4f}, 0.85f, 6).Paint(kBrass) + Block({0.9f, 0.8f, 0.7f}).Paint(kWroughtIron);
    return RoadModel(
        "arena_town", hours.Move({0, kEmblemLift + kPatchLift, 0}) + ring + Ground(),
        LitKerb(kBrass, kWroughtIron) + Lamps() + AlongRoad(collar, 16, kLampX) + Rail(kLampX, 1.2f, 0.65f, kCopper));
}

/// Shadows are painted flat, so only the foot of a building casts one: more would blot out the lamplight.
Prop Building(const auto& shape) {
    // The braces pick the Prop constructor for a Mesh or a Contraption, which works only while
    // neither is explicit.
    return {shape, 1.5f};
}

struct Props {
    Prop rose = Building(House({Hex(0xDC7CA4), Hex(0x4864C8), 2, 0.9f})),
         teal = Building(House({Hex(0x50B0C8), Hex(0xC0505C), 3, -1.1f}));
    Prop ochre = Building(House({Hex(0xE8B484), Hex(0x2C8C90), 2, -0.8f})),
         lilac = Building(House({Hex(0xA084E8), Hex(0xD0784C), 3, 1.2f}));
    Prop cottage = Building(House({Hex(0x7CA0EC), Hex(0x9C48A0), 1, 0.4f}));
    Prop turret = Building(Turret(Hex(0xB09CDC), Hex(0xC0508C))), clockTower = Building(ClockTower()),
         observatory = Building(Observatory());
    // A solid height of 0 leaves nothing above the ground to cast a shadow.
    Prop gears = Building(GearWorks()), boiler = Building(Boiler()), fountain{Fountain(), 0}, airship{Airship(), 0};
    Prop pipes{Pipes(), 0}, tree{LanternTree(), 0}, planter{Planter(), 0}, cog{SpareCog(), 0};
};

Model Built(Roadside& side, const Props& p, std::string name) {
    // Counts are for each side. Large buildings go first, while there is room, then the row behind
    // them; trees and small things take what remains near the verge.
    side.Scatter({&p.rose, &p.ochre, &p.cottage, &p.teal}, 6, 22, 25);
    side.Scatter({&p.teal, &p.lilac, &p.turret, &p.rose}, 4, 30, 37);
    side.Scatter({&p.tree, &p.tree, &p.pipes}, 3, 18.5f, 21);
    side.Scatter({&p.planter, &p.planter, &p.cog}, 3, 17.5f, 19.5f);
    return side.Finish(std::move(name));
}

Model ClockSquare(const Props& p) {
    Roadside side(kShade, 21);
    // Nothing tests these spots, so the numbers must keep clear of the verge themselves: the
    // fountain's 3.7 radius at x -21 ends at 17.3, outside 16.6.
    side.Put({{p.clockTower, -23, 16}, {p.fountain, -21, -2}, {p.gears, 23.5f, -22, 1.25f, 20}, {p.turret, 21.5f, 30}});
    return Built(side, p, "scenery_town_a");
}

Model Foundry(const Props& p) {
    Roadside side(kShade, 22);
    // The airship adds nothing to a stretch, as its frame is empty and it casts no shadow; it
    // lives wholly among the moving parts.
    side.Put(
        {{p.boiler, 22.5f, -24}, {p.gears, -24.5f, 10, 1.4f, 20}, {p.boiler, -22.5f, -32, 0.9f}, {p.airship, 28, 16}});
    return Built(side, p, "scenery_town_b");
}

Model StargazersRow(const Props& p) {
    Roadside side(kShade, 23);
    side.Put(
        {{p.observatory, -23, -18}, {p.clockTower, 23, 24}, {p.fountain, 21, 4}, {p.gears, -23.5f, 30, 1.25f, 20}});
    return Built(side, p, "scenery_town_c");
}

Model CogLane(const Props& p) {
    Roadside side(kShade, 24);
    side.Put({{p.gears, 24.5f, 20, 1.4f, 20}, {p.observatory, 23, -28}, {p.boiler, -22.5f, 4}, {p.airship, -28, -20}});
    return Built(side, p, "scenery_town_d");
}

Mesh Stars() {
    Dice dice(4);
    Mesh stars;
    // Even steps of 4 give 115 stars without bare patches, and chance decides only their size and
    // height.
    for (float x = -Skyline::kReach; x < Skyline::kReach; x += 4) {
        const Mesh star = Polygon(Star(4, 1, 0.35f)).Scale(dice.Between(0.35f, 1));
        stars += star.Move({x, dice.Between(24, 70), 0});
    }
    return stars.Paint(Hex(0xFFF4D0));
}

/// Adds a row of gables and spires, some of whose windows are lit.
void AddRoofs(Skyline& skyline, float height, Color color, unsigned seed) {
    Dice dice(seed);
    Mesh roofs;
    Mesh windows;
    for (float x = -Skyline::kReach; x < Skyline::kReach; x += dice.Between(6, 10)) {
        const float half = dice.Between(2.5f, 4.5f);
        // The roofs dip above the road, where the moon rises.
        const float dip = glm::mix(0.45f, 1.0f, glm::smoothstep(10.0f, 45.0f, std::abs(x)));
        // With a height of 21, eaves reach at most 10.4 within 10 of the middle, but up to 23.1
        // beyond 45. The peak adds 20 / `half`, so narrow houses get the steeper roofs.
        const float eaves = height * dip * dice.Between(0.65f, 1.1f);
        roofs += Polygon(Symmetric({{0, 0}, {half, 0}, {half, eaves}, {half + 0.7f, eaves}, {0, eaves + 20 / half}}))
                     .Move({x, 0, 0});
        // On a low roof the second window can fall below the fog height, where the skirt added by
        // Skyline::Finish covers it.
        for (const float drop : {2.0f, 5.0f})
            windows += Panel({0.9f, 1.4f}).Move({x + dice.Within(half - 1), eaves - drop, 0});
    }
    skyline.AddFading(roofs, color, 0.8f * height);
    skyline.Add(windows.Paint(Mix(kLamplight, color, 0.25f)));
}

Model Backdrop() {
    const Vec3 moon{-3, 20, 0};
    const Mesh craters =
        Disc(1.7f).Move({-2.8f, 2.2f, 0}) + Disc(1.1f).Move({3, 3.4f, 0}) + Disc(2.1f).Move({1.8f, -2.8f, 0});
    const Mesh cog = Polygon(Gear(14, 15, 12.6f));
    Skyline skyline(kFog);
    skyline.Add(Stars());
    skyline.Add(Disc(8, 32).Gradient(Hex(0xFFE6A8), Hex(0xFFFBE6)).Move(moon));
    skyline.Add(craters.Paint(Hex(0xF2DCA4)).Move(moon));
    skyline.AddFading(cog.Move({-44, 15, 0}) + cog.Scale(0.8f).Move({40, 16, 0}), Hex(0x382F84), 20);
    AddRoofs(skyline, 21, Hex(0x383280), 1);
    // The lower row comes last and so stands in front of the taller one.
    AddRoofs(skyline, 14, Hex(0x40388A), 2);
    return skyline.Finish("backdrop_town");
}

} // namespace

std::vector<Model> Town() {
    // Shared by const reference, so the creases of each prop are shaded once and not for every
    // scenery.
    const Props props;
    return {Road(), Arena(), ClockSquare(props), Foundry(props), StargazersRow(props), CogLane(props), Backdrop()};
}

} // namespace art::world
