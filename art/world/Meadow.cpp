#include "world/MeadowProps.h"
#include "world/Parts.h"
#include "world/Road.h"
#include "world/Skyline.h"
#include "world/World.h"

namespace art::world {
namespace {

using namespace meadow;
using namespace palette;

constexpr Color kFog = Hex(0xCDEEF5);
constexpr Color kGrass = Hex(0x7CCB4E);
constexpr Color kSand = Hex(0xE3C596);
const Shade kShade = {{0.52f, -0.8f, 0.3f}, Hex(0x4FA552)};

constexpr float kFenceX = 15.8f;

Mesh Ground() {
    return Surface(kSand, Hex(0xCFA877)) + Land(kGrass, Hex(0x8FD756));
}

/// Broad arrows, tone on tone, that point down the road.
Mesh Chevrons() {
    const Mesh chevron = Flat(Symmetric({{0, -1}, {12.6f, -6}, {12.6f, 0}, {0, 5}}));
    const auto tone = [](Vec3 at) { return Mix(Hex(0xEBD1A6), Hex(0xDFBF90), std::abs(at.x) / kRoadEdge); };
    return AlongRoad(chevron.Paint(tone).Move({0, kPatchLift, 0}), 8, 0);
}

Mesh Confetti() {
    std::vector<Mesh> scraps;
    for (int i = 0; i < 5; ++i) {
        const Color faded = Mix(Festive(i), kSand, 0.42f);
        scraps.push_back(Flat(Rectangle({0.26f, 0.45f})).Paint(faded));
    }
    scraps.push_back(Flat(Star(5, 0.5f, 0.25f)).Paint(kCream));
    return Litter(scraps, 70, 3).Move({0, kEmblemLift + kPatchLift, 0});
}

Mesh FlagPoles() {
    constexpr int kPoles = 5;
    constexpr float kHeight = 6.4f;
    const Mesh pole = BandedLathe({{0.3f, 0, kCream},
                                   {0.27f, 2.2f, kCream},
                                   {0.24f, 3.6f, kCherry},
                                   {0.22f, 5, kCream},
                                   {0.2f, kHeight, kCherry}},
                                  4, 100) +
                      Sphere(0.5f, 6).Coat(kYellow).Move({0, kHeight + 0.3f, 0});
    const Mesh span = pole + Bunting({0, kHeight, 0}, {0, kHeight, kSegmentLength / kPoles}, 7);
    return AlongRoad(span.Move({0, 0, -kSegmentLength / kPoles / 2}), kPoles, kFenceX);
}

Model Road() {
    const Mesh lines = Dashes(4.6f, 10, kCream) + Strip(12.7f, 13.1f, kMarkingLift).Paint(kCream);
    const Mesh picket = Lathe({{0.34f, 0}, {0.34f, 1.9f}, {0, 2.4f}}, 4, 100).Coat(kWhite);
    const Mesh fence =
        AlongRoad(picket, 20, kFenceX) + Rail(kFenceX, 0.7f, 0.16f, kWhite) + Rail(kFenceX, 1.5f, 0.16f, kWhite);
    return RoadModel("road_meadow", Confetti() + lines.Mirrored() + Chevrons() + Ground(),
                     Kerb(kCherry, kCream) + fence + FlagPoles());
}

Model Arena() {
    const Mesh star = LaidDown(Fan(Star(5, 6, 2.8f), Hex(0xFBE7B4), Hex(0xF3CF78))).Move({0, kEmblemLift, 0});
    const Mesh ring = FightRing(Hex(0xEFD8AE), Hex(0xE6B994), Hex(0xE8746C), kCream);
    const Mesh wall = Kerb(kCherry, kYellow).Move({-kRoadEdge, 0, 0}).Scale({2, 3.6f, 1}).Move({kRoadEdge, 0, 0});
    return RoadModel("arena_meadow", Confetti() + star + ring + Ground(), wall + FlagPoles());
}

Mesh BuntingLine() {
    const Vec3 top{4.5f, 7.5f, 0};
    return Flag(9, kCherry).Move({top.x, 0, 0}).Mirrored() + Bunting(top * Vec3(-1, 1, 1), top, 7);
}

struct Props {
    Prop redTent = Tent(kCherry), blueTent = Tent(kSky), plumTent = Tent(kPlum), orangeTent = Tent(kOrange);
    Prop redStall = Stall(kCherry), blueStall = Stall(kSky), mintStall = Stall(kMint);
    Prop bigTop = BigTop(), carousel = Carousel(), helterSkelter = HelterSkelter(), kiosk = IceCreamKiosk();
    Prop plumCaravan = Caravan(kPlum), blueCaravan = Caravan(kSky);
    Prop bigWheel{BigWheel(), 3}, pond{DuckPond(), 0}, bunting{BuntingLine(), 0};
    Prop redAirship{HotAirBalloon(kOrange), 0}, plumAirship{HotAirBalloon(kPlum), 0};
    Prop warmBalloons{Balloons(0), 0}, coolBalloons{Balloons(3), 0};
    Prop oak = RoundTree(Hex(0x1F8C4E), Hex(0x86DB4F)), lime = RoundTree(Hex(0x4AA63C), Hex(0xCDEB55));
    Prop blossom = RoundTree(Hex(0xE8619E), Hex(0xFFD3E4)), poplar = Poplar();
    Prop roses = Bush(kPink), jasmine = Bush(kWhite);
    Prop daisies{Flowers(kWhite), 0}, poppies{Flowers(kCherry), 0}, violets{Flowers(kPlum), 0};
    Prop hill{Dome({15, 9, 17}, 12).Gradient(kGrass, Hex(0xA8E063)), 0};
};

Model Planted(Roadside& side, const Props& p, std::string name) {
    side.Scatter({&p.warmBalloons, &p.coolBalloons}, 3, 17.5f, 20);
    side.Scatter({&p.oak, &p.lime, &p.blossom, &p.poplar}, 4, 20, 29);
    side.Scatter({&p.oak, &p.lime, &p.poplar}, 5, 30, 44);
    side.Scatter({&p.roses, &p.jasmine}, 7, 18, 24);
    side.Scatter({&p.daisies, &p.poppies, &p.violets}, 11, 17.4f, 22);
    side.Scatter({&p.hill}, 3, 54, 64);
    return side.Finish(std::move(name));
}

Model BigTopGrounds(const Props& p) {
    Roadside side(kShade, 1);
    side.Put({{p.bigTop, -29, 22},
              {p.redStall, -20.5f, -8},
              {p.blueTent, -23, -32},
              {p.bunting, -22, 3, 1, 0},
              {p.kiosk, 20.5f, -36},
              {p.orangeTent, 23, -10},
              {p.blueStall, 20.5f, 14},
              {p.plumTent, 24, 36, 1.2f},
              {p.plumAirship, 33, 5}});
    return Planted(side, p, "scenery_meadow_a");
}

Model BigWheelGrounds(const Props& p) {
    Roadside side(kShade, 2);
    side.Put({{p.bigWheel, 29, 12, 1, 18},
              {p.mintStall, 20.5f, -14},
              {p.redTent, 22.5f, -36},
              {p.plumCaravan, 21, 38, 1, 50},
              {p.pond, -22, -34},
              {p.plumTent, -23, -10},
              {p.blueStall, -20.5f, 14},
              {p.redTent, -24, 36, 1.2f}});
    return Planted(side, p, "scenery_meadow_b");
}

Model CarouselGrounds(const Props& p) {
    Roadside side(kShade, 3);
    side.Put({{p.carousel, -23.5f, -22, 1.1f},
              {p.kiosk, -20.5f, 8},
              {p.orangeTent, -23, 34},
              {p.redAirship, -31, 12},
              {p.redStall, 20.5f, -38},
              {p.blueTent, 22.5f, -16},
              {p.bunting, 22, 2, 1, 0},
              {p.helterSkelter, 23, 18},
              {p.mintStall, 20.5f, 40}});
    return Planted(side, p, "scenery_meadow_c");
}

Model CaravanGrounds(const Props& p) {
    Roadside side(kShade, 4);
    side.Put({{p.blueCaravan, -21, -36, 1, 50},
              {p.helterSkelter, -23, -12},
              {p.mintStall, -20.5f, 12},
              {p.blueTent, -23, 36},
              {p.pond, 22, -38},
              {p.bigTop, 29, -8},
              {p.carousel, 23.5f, 32}});
    return Planted(side, p, "scenery_meadow_d");
}

/// A distant fair: tents and a wheel.
Mesh FarFair() {
    const Mesh tent = Polygon(Symmetric({{0, 0}, {5, 0}, {5, 17}, {6, 17}, {2, 19.5f}, {0, 23}}));
    const Mesh wheel = Ring(7.2f, 8, 20) + Panel({0.45f, 15}).Around(5, kForward) +
                       Disc(1.3f, 6).Move({8.4f, 0, 0}).Around(10, kForward) + Polygon({{0, 1}, {-5, -22}, {5, -22}});
    return wheel.Move({-11, 24, 0}) + tent.Move({6, 0, 0}) + tent.Scale(0.85f).Move({16, 0, 0});
}

Model Backdrop() {
    Skyline skyline(kFog);
    const Vec3 clouds[] = {{-150, 40, 1.2f}, {-100, 33, 0.9f}, {-52, 39, 1.1f}, {-14, 45, 0.55f},
                           {28, 34, 0.85f},  {68, 43, 0.9f},   {125, 36, 1.2f}};
    Mesh sky;
    for (Vec3 cloud : clouds) sky += Cloud(kWhite, Hex(0xDCF0FF)).Scale(cloud.z).Move({cloud.x, cloud.y, 0});
    skyline.Add(sky);
    skyline.AddHills(24, 105, Hex(0x8CC8E6));
    skyline.AddFading(FarFair(), Hex(0xFFF6F0), 16);
    skyline.AddHills(15, 80, Hex(0x8FD6B4));
    skyline.AddHills(9, 55, Hex(0xA9E2B4));
    return skyline.Finish("backdrop_meadow");
}

} // namespace

std::vector<Model> Meadow() {
    const Props props;
    return {
        Road(),    Arena(), BigTopGrounds(props), BigWheelGrounds(props), CarouselGrounds(props), CaravanGrounds(props),
        Backdrop()};
}

} // namespace art::world
