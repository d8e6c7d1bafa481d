/*
 * Builds the meadow's seven models, from the road and the arena to four fairground scenes and the
 * hills behind. Road and arena stack thin layers on the same ground, and share the paving, the
 * border, the confetti and the flag poles. Each scene puts its tents and rides first and then
 * calls Planted, which adds trees, flowers and hills and finishes the model.
 */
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
constexpr Color kSand = Hex(0xE0BC8A);
const Shade kShade = {{0.45f, -0.76f, 0.47f}, Hex(0x4FA552)};

constexpr float kBorderX = 11.2f;
constexpr float kFenceX = 15.8f;

Mesh Ground() {
    return Surface(kSand, Hex(0xCFA877)) + Blotches(Hex(0x8FD756)) + Land(kGrass);
}

/// Harlequin paving, tone on tone, with a star on some of the tiles in the middle.
Mesh Paving() {
    constexpr int kRows = 14;
    constexpr int kAcross = 5;
    // Half a diamond's width and length. Five of them fill -11.2 to 11.2, with middles at -8.96,
    // -4.48, 0, 4.48 and 8.96. An oval drawn with four corners gives the shape.
    const Vec2 half{kBorderX / kAcross, kSegmentLength / kRows / 2};
    const Outline diamond = Oval(half, 4);
    Dice dice(8);
    Mesh tiles;
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < kAcross; ++i) {
            const Color tone = Mix(Hex(0xE6C696), Hex(0xEED3A6), dice.Between(0, 1));
            const Vec3 at{(2 * i + 1 - kAcross) * half.x, kPatchLift, (2 * row + 1) * half.y - kSegmentEnd};
            tiles += Flat(diamond).Gradient(Darker(tone, 0.02f), Lighter(tone, 0.12f), kForward).Move(at);
        }
    }
    const Mesh star = LaidDown(Fan(Star(5, 1.25f, 0.6f), kCream, Hex(0xFAE8C4))).Scale({1, 1, 1.3f});
    // Seven stars for fourteen rows put one on every other middle tile. Tile middles lie at odd
    // multiples of half.y from the centre and the stars' own places at even ones, hence the shift.
    // kRows has to stay even.
    return AlongRoad(star.Move({0, kMarkingLift, half.y}), kRows / 2, 0) + tiles;
}

/// A band of painted pennants beside the kerb.
Mesh Border() {
    constexpr int kRepeats = 8;
    constexpr Color kPastels[] = {Hex(0xEE9C8C), Hex(0x8CC8CC), Hex(0xF2CC70)};
    constexpr float kLength = kSegmentLength / kRepeats / std::size(kPastels);
    // The base lies on x = 0 and AlongRoad moves it to kRoadEdge, which cancels the one subtracted
    // here: the tip lands at 11.2 + 0.7 = 11.9.
    const Mesh pennant = Flat({{0, -kLength / 2}, {0, kLength / 2}, {kBorderX + 0.7f - kRoadEdge, 0}});
    Mesh pennants;
    for (int i = 0; i < std::ssize(kPastels); ++i) {
        // i - 1 centres the group on nought, which holds for three colours; with another number of
        // pastels this offset has to change.
        pennants += pennant.Paint(kPastels[i]).Move({0, kMarkingLift, (i - 1) * kLength});
    }
    return AlongRoad(pennants, kRepeats, kRoadEdge) +
           Strip(kBorderX - 0.1f, kBorderX + 0.3f, kMarkingLift).Paint(Hex(0xD4A070)) +
           Strip(kBorderX, kKerbEdge, kPatchLift).Gradient(Hex(0xF6E4C0), Hex(0xE2C9A4), kRight);
}

Mesh Confetti() {
    std::vector<Mesh> scraps;
    for (int i = 0; i < 5; ++i) {
        const Color faded = Mix(Festive(i), kSand, 0.42f);
        scraps.push_back(Flat(Rectangle({0.26f, 0.45f})).Paint(faded));
    }
    scraps.push_back(Flat(Star(5, 0.5f, 0.25f)).Paint(kCream));
    return Litter(scraps, 70, 3).Move({0, kEmblemLift + kMarkingLift, 0});
}

Mesh FlagPoles() {
    constexpr int kPoles = 5;
    constexpr float kHeight = 5.4f;
    const Mesh pole = BandedLathe({{0.3f, 0, kCream},
                                   {0.27f, 1.8f, kCream},
                                   {0.24f, 3, kCherry},
                                   {0.22f, 4.2f, kCream},
                                   {0.2f, kHeight, kCherry}},
                                  4, 100) +
                      Sphere(0.5f, 6).Coat(kYellow).Move({0, kHeight + 0.3f, 0});
    // A span holds one pole and the bunting to the next, so the last string ends where the next
    // segment's first pole stands. Moving it back by half its length centres it on its place.
    const Mesh span = pole + Bunting({0, kHeight, 0}, {0, kHeight, kSegmentLength / kPoles}, 6);
    return AlongRoad(span.Move({0, 0, -kSegmentLength / kPoles / 2}), kPoles, kFenceX);
}

Model Road() {
    const Mesh picket = Lathe({{0.34f, 0}, {0.34f, 1.9f}, {0, 2.4f}}, 4, 100).Coat(kWhite);
    const Mesh fence =
        AlongRoad(picket, 20, kFenceX) + Rail(kFenceX, 0.7f, 0.16f, kWhite) + Rail(kFenceX, 1.5f, 0.16f, kWhite);
    return RoadModel("road_meadow", Confetti() + Border().Mirrored() + Paving() + Ground(),
                     Kerb(kCherry, kCream) + fence + FlagPoles());
}

Model Arena() {
    const Mesh star =
        LaidDown(Fan(Star(5, 6, 2.8f), Hex(0xFBE7B4), Hex(0xF3CF78))).Move({0, kEmblemLift + kPatchLift, 0});
    const Mesh ring = FightRing(Hex(0xEFD8AE), Hex(0xE6B994), Hex(0xE8746C), kCream);
    // Scale works from the origin, so the kerb's road edge is brought there first and taken back
    // after. Without the moves, doubling the width would throw the wall out to 2 * kRoadEdge.
    const Mesh wall = Kerb(kCherry, kYellow).Move({-kRoadEdge, 0, 0}).Scale({2, 3.6f, 1}).Move({kRoadEdge, 0, 0});
    return RoadModel("arena_meadow", Confetti() + star + ring + Border().Mirrored() + Paving() + Ground(),
                     wall + FlagPoles());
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
    Prop orangeAloft{HotAirBalloon(kOrange), 0}, plumAloft{HotAirBalloon(kPlum), 0};
    Prop warmBalloons{Balloons(0), 0}, coolBalloons{Balloons(3), 0};
    Prop oak = RoundTree(Hex(0x1F8C4E), Hex(0x86DB4F)), lime = RoundTree(Hex(0x4AA63C), Hex(0xCDEB55));
    Prop blossom = RoundTree(Hex(0xE8619E), Hex(0xFFD3E4)), poplar = Poplar();
    Prop roses = Bush(kPink), jasmine = Bush(kWhite);
    Prop daisies{Flowers(kWhite), 0}, poppies{Flowers(kCherry), 0}, violets{Flowers(kPlum), 0};
    // The hill starts at its foot from kGrass, the colour of the land it rises from, so that no
    // seam shows.
    Prop hill{Dome({15, 9, 17}, 12).Gradient(kGrass, Hex(0xA8E063)), 0};
};

// Comes last in each scene, as it ends with Finish. Trees stand in two ranks, 21 to 30 and 30 to
// 44, before the hills from 54. The nearest flowers start at 17.4, beyond the flag poles at 15.8.
Model Planted(Roadside& side, const Props& p, std::string name) {
    side.Scatter({&p.warmBalloons, &p.coolBalloons}, 2, 18.5f, 21);
    side.Scatter({&p.oak, &p.lime, &p.blossom, &p.poplar}, 5, 21, 30);
    side.Scatter({&p.oak, &p.lime, &p.poplar, &p.redTent}, 7, 30, 44);
    side.Scatter({&p.roses, &p.jasmine}, 7, 18, 24);
    side.Scatter({&p.daisies, &p.poppies, &p.violets}, 11, 17.4f, 22);
    side.Scatter({&p.hill}, 3, 54, 64);
    return side.Finish(std::move(name));
}

Model BigTopGrounds(const Props& p) {
    Roadside side(kShade, 1);
    // An entry is a prop, its x and z, then a scale and a turn where needed. The bunting writes
    // out its turn of 0 and so doesn't rely on what an entry without one gets.
    side.Put({{p.bigTop, -29, 22},
              {p.redStall, -20.5f, -8},
              {p.blueTent, -23, -32},
              {p.bunting, -22, 3, 1, 0},
              {p.kiosk, 20.5f, -36},
              {p.orangeTent, 23, -10},
              {p.blueStall, 20.5f, 14},
              {p.plumTent, 24, 36, 1.2f},
              {p.plumAloft, 33, 5}});
    return Planted(side, p, "scenery_meadow_a");
}

Model BigWheelGrounds(const Props& p) {
    Roadside side(kShade, 2);
    side.Put({{p.bigWheel, 25.5f, 12, 0.8f, 18},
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
              {p.orangeAloft, -31, 12},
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
    // Five bars through the hub make ten spokes, 36 degrees apart, because five is odd; with six,
    // the bars would lie on each other in pairs. The ten discs at 8.4 sit between the spokes.
    const Mesh wheel = Ring(7.2f, 8, 20) + Panel({0.45f, 15}).Around(5, kForward) +
                       Disc(1.3f, 6).Move({8.4f, 0, 0}).Around(10, kForward) + Polygon({{0, 1}, {-5, -22}, {5, -22}});
    return wheel.Move({-11, 24, 0}) + tent.Move({6, 0, 0}) + tent.Scale(0.85f).Move({16, 0, 0});
}

Mesh Rainbow() {
    constexpr Color kBands[] = {Hex(0xB8B4F8), Hex(0x9CE4D8), Hex(0xF4F0B0), Hex(0xF8CCB4), Hex(0xF0B0CC)};
    constexpr float kBandWidth = 1.3f;
    Mesh rainbow;
    // Each ring starts at the radius where the last one ended, so there are no gaps. Five bands of
    // 1.3 take it from 31 to 37.5.
    float radius = 31;
    for (const Color color : kBands) {
        rainbow += Ring(radius, radius + kBandWidth, 48).Cut({}, -kUp).Paint(color);
        radius += kBandWidth;
    }
    return rainbow;
}

/// Copses of round trees on the nearer hills.
Mesh FarTrees() {
    Dice dice(2);
    Mesh trees;
    // Steps of 3 to 12 are often smaller than a tree's width, which is 2.8 times a radius of 2.2
    // to 3.8, so crowns merge into copses with gaps between them.
    for (float x = -Skyline::kReach; x < Skyline::kReach; x += dice.Between(3, 12)) {
        const float radius = dice.Between(2.2f, 3.8f);
        trees += Polygon(Arc({1.4f * radius, 1.5f * radius}, -20, 200, 7)).Move({x, 7, 0});
    }
    return trees;
}

Model Backdrop() {
    Skyline skyline(kFog);
    const Vec3 clouds[] = {{-150, 40, 1.2f}, {-100, 33, 0.9f}, {-52, 22, 1.0f}, {-24, 47, 0.5f},
                           {48, 20, 0.85f},  {68, 43, 0.9f},   {125, 36, 1.2f}};
    Mesh sky;
    for (Vec3 cloud : clouds) sky += Cloud(kWhite, Hex(0xDCF0FF)).Scale(cloud.z).Move({cloud.x, cloud.y, 0});
    skyline.Add(Rainbow().Scale(0.8f).Move({2, 0, 0}));
    skyline.Add(sky);
    // Layers go in from far to near: hills at 105, 80 and 55, each lower than the last. The fair
    // and the trees come just before the hills that hide their feet.
    skyline.AddHills(16, 105, Hex(0x8CCCE4));
    skyline.AddFading(FarFair().Scale(0.68f).Move({6, 0, 0}), Hex(0x7CAEE2), 12);
    skyline.AddHills(11, 80, Hex(0x8FD6B4));
    skyline.AddFading(FarTrees().Scale({1, 0.8f, 1}), Hex(0x78C8A8), 10);
    skyline.AddHills(7.5f, 55, Hex(0xA9E2B4));
    return skyline.Finish("backdrop_meadow");
}

} // namespace

std::vector<Model> Meadow() {
    // Has to live until the last scene is built, since the scenes take it by reference and Planted
    // passes its members' addresses on.
    const Props props;
    return {
        Road(),    Arena(), BigTopGrounds(props), BigWheelGrounds(props), CarouselGrounds(props), CaravanGrounds(props),
        Backdrop()};
}

} // namespace art::world
