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
constexpr Color kDesert = Hex(0xF0B46E);
constexpr Color kTarmac = Hex(0x8E6C78);
constexpr Color kPaint = Hex(0xF3D3A4);
const Shade kShade = {{-0.62f, -0.72f, 0.3f}, Hex(0xC27C62)};

constexpr float kFenceX = 15.8f;

/// Sand blown over both edges of the road.
Mesh Drifts() {
    const Mesh drift = Sheet(50, 1, [](float u, float v) {
        const float reach = 1.3f + 0.6f * Wave(4 * u) + 0.45f * Wave(9 * u + 0.2f);
        return Vec3(glm::mix(kRoadEdge - reach, kKerbEdge, v), kEmblemLift, (u - 0.5f) * kSegmentLength);
    });
    return drift.Paint(Mix(kDesert, kTarmac, 0.16f)).Around(2);
}

/// Cracks, mended patches and grit.
Mesh Wear() {
    const Mesh crack =
        Flat({{-2, 0}, {-0.8f, 0.4f}, {0.1f, -0.3f}, {1, 0.3f}, {2, 0.1f}, {1, 0.46f}, {0.1f, -0.06f}, {-0.8f, 0.6f}});
    const Mesh grit = Flat(Oval({0.3f, 0.22f}, 5));
    const Mesh patch = Flat(RoundedRectangle({3.4f, 2.4f}, 0.8f));
    return Litter({grit.Paint(Lighter(kTarmac, 0.2f)), grit.Paint(Darker(kTarmac, 0.16f))}, 60, 2)
               .Move({0, kMarkingLift, 0}) +
           Litter({crack.Paint(Darker(kTarmac, 0.25f)), patch.Paint(Darker(kTarmac, 0.07f))}, 18, 7)
               .Move({0, kPatchLift, 0});
}

Mesh Ground() {
    return Drifts() + Wear() + Surface(kTarmac, Hex(0xB0847A)) + Land(kDesert, Hex(0xF7C582));
}

Mesh Fence() {
    const Mesh post = Lathe({{0.36f, 0}, {0.4f, 2.3f}, {0, 2.5f}}, 5, 75).Coat(kTimber);
    const Mesh rail = Rod({0, 1.9f, 0}, {0, 1.6f, 6.25f}, 0.2f, 4) + Rod({0, 0.8f, 0}, {0, 1, 6.25f}, 0.2f, 4);
    return AlongRoad((post + rail.Paint(kWood)).Move({0, 0, -3.125f}), 16, kFenceX);
}

Mesh Lanterns(int count) {
    const Mesh lantern = Lathe({{0.35f, 0}, {0.55f, 1}}, 5).Gradient(kOrange, kLamp).Glow() +
                         Cone(0.75f, 0.55f, 5).Paint(kIron).Move({0, 1, 0});
    const Mesh gallows = Post(0.26f, 7, 4) + Rod({0.4f, 6.5f, 0}, {-1.3f, 6.5f, 0}, 0.18f, 4);
    return AlongRoad(gallows.Paint(kTimber) + lantern.Move({-0.9f, 4.85f, 0}), count, kFenceX + 0.7f);
}

Model Road() {
    return RoadModel("road_canyon", Dashes(4.6f, 10, kPaint).Mirrored().Move({0, kPatchLift, 0}) + Ground(),
                     Kerb(kChrome * kPaint, kSandstone) + Fence() + Lanterns(4));
}

Model Arena() {
    const Mesh badge = Polygon(Star(6, 5.6f, 3.2f)) + Disc(0.7f, 8).Move({0, 5.6f, 0}).Around(6, kForward);
    const Mesh ring = FightRing(Hex(0xA8807C), Hex(0x9A7479), kTurquoise, kPaint);
    const Mesh stake = Lathe({{0.6f, 0}, {0.6f, 2.4f}, {0, 3.5f}}, 5, 75).Gradient(kTimber, Lighter(kWood, 0.3f));
    return RoadModel(
        "arena_canyon",
        (LaidDown(badge).Paint(Hex(0xD9AE84)).Move({0, kPatchLift, 0}) + ring).Move({0, kMarkingLift, 0}) + Ground(),
        Kerb(kChrome * kPaint, kTurquoise) + AlongRoad(stake, 50, kFenceX) + Lanterns(8));
}

struct Props {
    Prop butte = Mesa(7, 17, 1), table = Mesa(8, 9, 5), cliff = Mesa(14, 27, 3), bluff = Mesa(15, 19, 8);
    Prop hoodoo = Hoodoo(), rocks = Rocks(1), stones = Rocks(6), mine{Mine(), 0};
    Prop arch{RockArch(), 2}, waterTower = WaterTower(), windPump{WindPump(), 4}, train = Train();
    Prop saloon = Saloon(kTurquoise), store = Saloon(Hex(0xE8574A)), bank = Saloon(Hex(0xF2BE4A));
    Prop wagon = CoveredWagon(), supplies = Supplies(), signpost{Signpost(), 0};
    Prop saguaro{Saguaro(), 5}, pear = PricklyPear(), barrelCactus = BarrelCactus();
    Prop agave{Agave(Hex(0x3FB596)), 0}, dryGrass{Agave(Hex(0xC9B040)), 0};
    Prop amethyst = Crystals(kViolet), aquamarine = Crystals(kCyan);
};

Model Planted(Roadside& side, const Props& p, std::string name) {
    side.Scatter({&p.cliff, &p.bluff}, 4, 42, 54);
    side.Scatter({&p.butte, &p.table, &p.hoodoo}, 4, 26, 35);
    side.Scatter({&p.saguaro}, 5, 18.5f, 25);
    side.Scatter({&p.rocks, &p.stones, &p.pear, &p.barrelCactus}, 9, 17.5f, 24);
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
              {p.supplies, 19.5f, 34},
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
              {p.supplies, 19, 6},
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
    const Vec3 sun{0, 25, 0};
    Skyline skyline(kFog);
    skyline.Add(Disc(19, 40).Gradient(Hex(0xFFC98E), Hex(0xFFB482)).Move(sun));
    skyline.Add(Disc(14, 40).Gradient(Hex(0xFFD880), Hex(0xFFF7C8)).Move(sun));
    const Vec3 clouds[] = {{-130, 41, 1.6f}, {-55, 44, 1.4f}, {-20, 35, 0.8f},
                           {24, 41, 1},      {66, 46, 1.3f},  {135, 40, 1.7f}};
    Mesh sky;
    for (Vec3 cloud : clouds)
        sky += Cloud(Hex(0xF58C9C), Hex(0xFFD9A4)).Scale({cloud.z, 0.45f, 1}).Move({cloud.x, cloud.y, 0});
    skyline.Add(sky);
    skyline.AddFading(FarButtes(32, 1), Hex(0xD9808E), 28);
    skyline.AddHills(16, 70, Hex(0xEC9484));
    skyline.AddFading(FarButtes(21, 2), Hex(0xD6787A), 20);
    return skyline.Finish("backdrop_canyon");
}

} // namespace

std::vector<Model> Canyon() {
    const Props props;
    return {Road(), Arena(), FrontierTown(props), GoldMine(props), Railhead(props), Gorge(props), Backdrop()};
}

} // namespace art::world
