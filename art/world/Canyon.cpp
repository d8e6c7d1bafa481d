/*
 * Builds the seven models of the canyon: a stretch of road, an arena, four roadside scenes and a
 * backdrop. Road and arena share the ground and the lanterns, and differ in markings and fencing.
 * The props are built once and lent to the four scenes, which each put their landmarks in place
 * before Planted scatters rocks and plants and finishes the model. Chance comes from fixed seeds,
 * so a rebuild gives the same plates and buttes.
 */
#include "world/CanyonProps.h"
#include "world/Parts.h"
#include "world/Road.h"
#include "world/Skyline.h"
#include "world/World.h"

namespace art::world {
namespace {

using namespace canyon;
using namespace palette;

constexpr Color kFog = Hex(0xFFC08E);
constexpr Color kDesert = Hex(0xEEBC78);
constexpr Color kClay = Hex(0x967C94);
constexpr Color kPaint = Hex(0xF3D3A4);
const Shade kShade = {{-0.52f, -0.68f, 0.52f}, Hex(0xC48C78)};

constexpr float kFenceX = 15.8f;

/// Sand blown over both edges of the road.
Mesh Drifts() {
    // Whole multiples of u bring both waves back to their start at the far end, so the edge meets
    // that of the next segment. With waves between -1 and 1 the sand reaches 0.25 to 2.35 in from
    // the road's edge.
    const Mesh drift = Sheet(50, 1, [](float u, float v) {
        const float reach = 1.3f + 0.6f * Wave(4 * u) + 0.45f * Wave(9 * u + 0.2f);
        return Vec3(glm::mix(kRoadEdge - reach, kKerbEdge, v), kEmblemLift, (u - 0.5f) * kSegmentLength);
    });
    return drift.Paint(Mix(kDesert, kClay, 0.1f)).Around(2);
}

/// Sun-baked clay, cracked into six-sided plates that are paler where sand has blown over them.
Mesh Plates() {
    constexpr int kRows = 24;
    constexpr int kColumns = 3; // To each side of the middle.
    constexpr float kCrack = 0.075f;
    const Vec2 pitch{4.3f, kSegmentLength / kRows};
    // Corners lie on a lattice of half columns and third rows. Plates that share one push it aside alike.
    const auto corner = [&](int across, int along) {
        // The corner's own place is the seed, so each plate that asks for it gets the same push.
        // The remainder wraps the rows: along is -2 in the first row and 70 in the last, and both
        // give 70, which joins one segment to the next. Adding 3 * kRows first keeps the remainder
        // from going negative; the 50 does so for the columns, which go down to -7.
        Dice dice(100 * (across + 50) + (along + 3 * kRows) % (3 * kRows));
        return Vec2(across / 2.0f, along / 3.0f) * pitch + Vec2{dice.Within(0.75f), dice.Within(0.7f) - kSegmentEnd};
    };
    // In order round the hexagon, as the outline needs. The plate's middle lies at (across, 3 *
    // row) on the lattice.
    const glm::ivec2 steps[] = {{1, -1}, {1, 1}, {0, 2}, {-1, 1}, {-1, -1}, {0, -2}};
    Dice dice(6);
    Mesh plates;
    for (int row = 0; row < kRows; ++row) {
        // Odd rows start half a plate over, so rows hold seven and six plates in turn. kRows must
        // stay even for the last row to fit the first one of the next segment.
        for (int across = -2 * kColumns + row % 2; across <= 2 * kColumns; across += 2) {
            const Vec2 middle{across * pitch.x / 2, row * pitch.y - kSegmentEnd};
            Outline outline;
            for (const glm::ivec2& step : steps) {
                const Vec2 spoke = corner(across + step.x, 3 * row + step.y) - middle;
                outline.push_back(middle + spoke - glm::normalize(spoke) * kCrack);
            }
            const Color tone = Mix(kClay, Hex(0xA48898), dice.Between(0, 1));
            plates += Flat(outline).Paint([tone](Vec3 at) { return Mix(tone, kDesert, (std::abs(at.x) - 7) / 14); });
        }
    }
    return plates.Move({0, kPatchLift, 0});
}

Mesh Grit() {
    const Mesh pebble = Cone(0.3f, 0.2f, 5).Scale({1.3f, 1, 1});
    return Litter({pebble.Paint(Lighter(kClay, 0.25f)), pebble.Paint(Darker(kClay, 0.12f))}, 36, 2);
}

Mesh Ground() {
    return Drifts() + Grit() + Plates() + Surface(Hex(0x806888), Hex(0xB89078)) + Blotches(Hex(0xF7CE8C)) +
           Land(kDesert);
}

Mesh Fence() {
    const Mesh post = Lathe({{0.36f, 0}, {0.4f, 2.3f}, {0, 2.5f}}, 5, 75).Gradient(kTimber, kWood);
    // A bay is one post and two rails that run 6.25 on to the next post, shifted back by half of
    // that to centre it. The length and the count of 16 belong together: change one alone and the
    // rails gap or overlap.
    const Mesh rail = Rod({0, 1.9f, 0}, {0, 1.6f, 6.25f}, 0.2f, 4) + Rod({0, 0.8f, 0}, {0, 1, 6.25f}, 0.2f, 4);
    return AlongRoad((post + rail.Paint(Lighter(kWood, 0.3f))).Move({0, 0, -3.125f}), 16, kFenceX);
}

Mesh Lanterns(int count) {
    const Mesh lantern = Lathe({{0.35f, 0}, {0.55f, 1}}, 5).Gradient(kOrange, kLamp).Glow() +
                         Cone(0.75f, 0.55f, 5).Paint(kIron).Move({0, 1, 0});
    // The arm reaches towards the road at a height of 6.5. The lantern tops out at 4.85 + 1 + 0.55
    // = 6.4, just below the arm's middle line, so it seems to hang from it.
    const Mesh gallows = Post(0.26f, 7, 4) + Rod({0.4f, 6.5f, 0}, {-1.3f, 6.5f, 0}, 0.18f, 4);
    return AlongRoad(gallows.Paint(kTimber) + lantern.Move({-0.9f, 4.85f, 0}), count, kFenceX + 0.7f);
}

Model Road() {
    return RoadModel("road_canyon", Dashes(4.6f, 10, kPaint).Mirrored().Move({0, kPatchLift, 0}) + Ground(),
                     Kerb(kCream, Hex(0xD8603C)) + Fence() + Lanterns(4));
}

Model Arena() {
    const Mesh badge = Polygon(Star(6, 5.6f, 3.2f)) + Disc(0.7f, 8).Move({0, 5.6f, 0}).Around(6, kForward);
    const Mesh ring = FightRing(Hex(0xB4949C), Hex(0xA08498), kTurquoise, kPaint);
    const Mesh stake = Lathe({{0.6f, 0}, {0.6f, 2.4f}, {0, 3.5f}}, 5, 75).Gradient(kTimber, Lighter(kWood, 0.3f));
    // Ring and badge get kPatchLift on top of their own heights, because the clay plates of Ground
    // already lie at kPatchLift and would flicker through them.
    return RoadModel(
        "arena_canyon",
        (LaidDown(badge).Paint(Hex(0xEAC48C)).Move({0, kEmblemLift + kPatchLift, 0}) + ring).Move({0, kPatchLift, 0}) +
            Ground(),
        Kerb(kCream, kTurquoise) + AlongRoad(stake, 50, kFenceX) + Lanterns(8));
}

// Rocks uses its seed and the next one, so 1 and 6 share no boulder.
struct Props {
    Prop butte = Mesa(7, 17, 1), table = Mesa(8, 9, 5), cliff = Mesa(14, 27, 3), bluff = Mesa(15, 19, 8);
    Prop hoodoo = Hoodoo(), rocks = Rocks(1), stones = Rocks(6), mine{Mine(), 0};
    Prop arch{RockArch(), 2}, waterTower = WaterTower(), windPump{WindPump(), 4}, train = Train();
    Prop saloon = Saloon(kTurquoise), store = Saloon(Hex(0x6C8CE0)), bank = Saloon(Hex(0xF2BE4A));
    Prop wagon = CoveredWagon(), supplies = Supplies(), signpost{Signpost(), 0};
    Prop saguaro{Saguaro(), 5}, pear = PricklyPear(), barrelCactus = BarrelCactus();
    Prop agave{Agave(Hex(0x3FB596)), 0}, dryGrass{Agave(Hex(0x9CBC48)), 0};
    Prop amethyst = Crystals(kViolet), aquamarine = Crystals(kCyan);
};

// Ends with Finish, so a scene must put its own landmarks before the call. The ranks come in from
// cliffs at 42 to 54 to low plants from 17.4, which leaves the fence at kFenceX clear.
Model Planted(Roadside& side, const Props& p, std::string name) {
    side.Scatter({&p.cliff, &p.bluff}, 4, 42, 54);
    side.Scatter({&p.butte, &p.table, &p.hoodoo}, 4, 26, 35);
    side.Scatter({&p.saguaro}, 5, 18.5f, 25);
    side.Scatter({&p.rocks, &p.stones, &p.pear, &p.barrelCactus}, 11, 17.5f, 24);
    side.Scatter({&p.agave, &p.dryGrass}, 11, 17.4f, 24);
    return side.Finish(std::move(name));
}

Model FrontierTown(const Props& p) {
    Roadside side(kShade, 11);
    side.Put({{p.saloon, -23, -30},
              {p.supplies, -19, -16},
              {p.store, -23, -2},
              {p.waterTower, -23, 30},
              {p.signpost, 18, -42},
              {p.wagon, 21.5f, -24, 1, 45},
              {p.bank, 23, 8},
              {p.windPump, 21.5f, 36}});
    return Planted(side, p, "scenery_canyon_a");
}

Model GoldMine(const Props& p) {
    Roadside side(kShade, 12);
    side.Put({{p.mine, 27, 4, 1, 25},
              {p.amethyst, 18.5f, -16},
              {p.aquamarine, 19, 18, 1.3f},
              {p.hoodoo, 21, -34},
              {p.windPump, 21.5f, 34},
              {p.arch, -27, 24, 1, 15},
              {p.wagon, -21.5f, -22, 1, 45},
              {p.aquamarine, -18.5f, -2},
              {p.amethyst, -19, -42, 1.3f}});
    return Planted(side, p, "scenery_canyon_b");
}

Model Railhead(const Props& p) {
    Roadside side(kShade, 13);
    side.Put({{p.train, -22, -14, 1.1f, 12},
              {p.waterTower, -23, 14},
              {p.store, -23, 38},
              {p.signpost, -18, -40},
              {p.arch, 27, -20, 1, 15},
              {p.windPump, 21, 6},
              {p.hoodoo, 21, 28, 1.1f}});
    return Planted(side, p, "scenery_canyon_c");
}

Model Gorge(const Props& p) {
    Roadside side(kShade, 14);
    side.Put({{p.butte, -25.5f, -30},
              {p.windPump, -21, 0},
              {p.mine, -27, 32, 1, 25},
              {p.amethyst, -18.5f, 12},
              {p.saloon, 23, -34},
              {p.train, 22, 0, 1.1f, 12},
              {p.butte, 26, 34, 1.1f}});
    return Planted(side, p, "scenery_canyon_d");
}

/// A row of buttes that leaves a gap above the road for the sun.
Mesh FarButtes(float height, unsigned seed) {
    // The outline is one unit tall with a foot 1.7 to each side, so Scale sets the real size. The
    // widest butte at the nearest place ends at 22 - 1.7 * 11 = 3.3, short of the middle.
    const Mesh butte =
        Polygon(Symmetric({{0, 0}, {1.7f, 0}, {1.05f, 0.5f}, {0.9f, 0.56f}, {0.82f, 0.95f}, {0.66f, 1}, {0, 1}}));
    Dice dice(seed);
    Mesh row;
    for (const float side : {-1.0f, 1.0f}) {
        for (float x = dice.Between(22, 32); x < Skyline::kReach; x += dice.Between(14, 30)) {
            row += butte.Scale({dice.Between(3, 11), height * dice.Between(0.75f, 1.15f), 1}).Move({side * x, 0, 0});
        }
    }
    return row;
}

Model Backdrop() {
    const Vec3 sun{0, 16, 0};
    Skyline skyline(kFog);
    // The wide disc goes in before the smaller, brighter one at the same spot, which it would
    // otherwise cover.
    skyline.Add(Disc(17, 40).Gradient(Hex(0xFFC88E), Hex(0xEEA8A0)).Move(sun));
    skyline.Add(Disc(12.5f, 40).Gradient(Hex(0xFFD880), Hex(0xFFF7C8)).Move(sun));
    // The third number is no depth but the cloud's stretch in width.
    const Vec3 clouds[] = {{-130, 41, 1.6f}, {-55, 44, 1.4f}, {-20, 35, 0.8f},
                           {24, 41, 1},      {66, 46, 1.3f},  {135, 40, 1.7f}};
    Mesh sky;
    for (Vec3 cloud : clouds)
        sky += Cloud(Hex(0xF58C9C), Hex(0xFFD9A4)).Scale({cloud.z, 0.45f, 1}).Move({cloud.x, cloud.y, 0});
    skyline.Add(sky);
    skyline.AddFading(FarButtes(28, 1), Hex(0xD9808E), 25);
    skyline.AddHills(11, 70, Hex(0xEC9484));
    skyline.AddFading(FarButtes(21, 2), Hex(0xD6787A), 20);
    return skyline.Finish("backdrop_canyon");
}

} // namespace

std::vector<Model> Canyon() {
    const Props props;
    return {Road(), Arena(), FrontierTown(props), GoldMine(props), Railhead(props), Gorge(props), Backdrop()};
}

} // namespace art::world
