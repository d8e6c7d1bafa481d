/*
 * Shapes the canyon's props by adding up turned, extruded and flat pieces, each moved to its place
 * around the prop's own origin. The rock towers are banded profiles of unit size that Weathered
 * bends before they are scaled. The mine and the train share the track and the ore cart, and the
 * water tower and the wind pump share the trestle. The wind pump alone has a part that moves, so
 * it returns a Contraption and not a Mesh.
 */
#include "world/CanyonProps.h"

#include <cmath>

#include "world/Parts.h"

namespace art::world::canyon {
namespace {

using namespace palette;

constexpr Color kRust = Hex(0xBC5C54);
constexpr Color kOchre = Hex(0xF0A25C);
constexpr Color kChalk = Hex(0xFBD29A);
constexpr Color kDoorway = Hex(0x5A3040);
constexpr Color kCactusFoot = Hex(0x1F8461);
constexpr Color kCactusTop = Hex(0x7DD164);

/// Pushes a turned shape in and out, alike all the way up, so that it gains buttresses and gullies.
Mesh Weathered(const Mesh& rock, unsigned seed) {
    // Needs a shape of unit size, before Scale: 3 * at.y then shifts the five ripples by about 3
    // radians from foot to top, where a height of 27 would wind them round many times. The factors
    // 3 and 5 of the angle must stay whole, or the surface would split where atan2 jumps from pi
    // to -pi. The swell stays between 0.79 and 1.21, and a foot at y = 0 stays flat.
    const auto erode = [seed](Vertex& vertex) {
        Vec3& at = vertex.position;
        const float angle = std::atan2(at.z, at.x);
        const float swell =
            1 + 0.13f * std::sin(3 * angle + seed) + 0.08f * std::sin(5 * angle + 2.f * seed + 3 * at.y);
        at = {at.x * swell, at.y * (1 + 0.04f * at.x * std::sin(1.f * seed)), at.z * swell};
    };
    return rock.Edit(erode);
}

Mesh Track(float length) {
    const Mesh sleeper = Flat(Rectangle({3.8f, 0.7f})).Paint(Darker(kTimber, 0.15f)).Move({0, 0.16f, 0});
    // The count is rounded down: 9 / 1.6 = 5.6 gives five sleepers, while the rails keep the full
    // length.
    return sleeper.Row(static_cast<int>(length / 1.6f), {0, 0, 1.6f}) +
           Block({0.3f, 0.45f, length}).Paint(kChrome).Move({1.2f, 0, 0}).Mirrored();
}

Mesh SolidWheel(float radius, Color color) {
    // The coloured disc lies 0.04 in front of the dark one so that the two don't flicker. The turn
    // makes the wheel face +x; callers mirror it for the other side.
    return (Disc(radius, 8).Paint(kInk) + Disc(0.7f * radius, 8).Paint(color).Move({0, 0, 0.04f})).Rotate({0, 90, 0});
}

Mesh OreCart() {
    const Mesh tub = Block({2.5f, 1.8f, 3.2f}).Taper(1.25f).Coat(Hex(0x5F7896)).Move({0, 0.9f, 0});
    const Mesh wheels = SolidWheel(0.65f, kTin).Row(2, {0, 0, 1.9f}).Move({1.45f, 0.9f, 0}).Mirrored();
    return tub + wheels + Boulder({1.4f, 1.2f, 1.8f}, kYellow, 3, 6).Move({0, 2.5f, 0});
}

Mesh Engine() {
    // Modelled upright, then aimed along +z and moved to run from z = -1 to 4.1. That start meets
    // the front of the cab, -2.4 + 1.4 = -1, and the headlamp at 4.15 sits just before the nose.
    const Mesh boiler = BandedLathe({{1.4f, 0, kGold},
                                     {1.4f, 1.9f, kTurquoise},
                                     {1.4f, 2.3f, kGold},
                                     {1.4f, 4.2f, kTurquoise},
                                     {1.2f, 4.8f, kIron},
                                     {0, 5.1f, kIron}},
                                    10);
    const Mesh funnel = BandedLathe(
        {{0.5f, 0, kIron}, {0.5f, 1, kIron}, {1.15f, 2.2f, kIron}, {0.9f, 2.7f, kGold}, {0, 2.6f, kInk}}, 8);
    const Mesh cab = Block({3.4f, 4.6f, 2.8f}).Coat(kRed) +
                     Extrude(Arc({2.1f, 0.8f}, 0, 180, 4), 3.6f).Paint(kCream).Move({0, 4.6f, 0}) +
                     Panel({1, 1}).Paint(kLamp).Glow().Move({0.9f, 3.8f, 1.43f}).Mirrored();
    const Mesh cowcatcher = Cone(1.9f, 1.9f, 8).Stripes(kRed, kCream, 8).Move({0, 0.4f, 3.4f});
    const Mesh wheels = SolidWheel(1.05f, kRed).Row(3, {0, 0, 2.2f}).Move({1.75f, 1.35f, -0.4f}).Mirrored();
    return boiler.Aim(kForward).Move({0, 2.9f, -1}) + funnel.Move({0, 4, 2.5f}) + cab.Move({0, 1.1f, -2.4f}) +
           cowcatcher + wheels + Disc(0.55f, 8).Paint(kLamp).Glow().Move({0, 2.9f, 4.15f});
}

/// Four legs that lean together, with crossed braces.
Mesh Trestle(float foot, float top, float height, float thickness) {
    const Mesh leg = Rod({foot, 0, foot}, {top, height, top}, thickness, 4);
    // The brace must end on the legs, so its x and z are mixed by the same 0.15 and 0.8 that set
    // its heights. For the water tower, 2.9 at the foot and 2 at the top give 2.765 at a height of
    // 1.2. The mirrored copy makes the cross.
    const float low = glm::mix(foot, top, 0.15f);
    const float high = glm::mix(foot, top, 0.8f);
    const Mesh brace = Rod({-low, 0.15f * height, low}, {high, 0.8f * height, high}, thickness / 2, 3);
    return (leg + brace.Mirrored()).Around(4).Paint(kTimber);
}

} // namespace

Mesh Mesa(float radius, float height, unsigned seed) {
    // The profile is in shares of radius and height. Its foot is 1.2 wide and the swell can widen
    // that by up to 1.21, so a radius of 7 may reach 7 * 1.2 * 1.21 = 10.2 from the middle. Leave
    // room for that when placing a mesa.
    const Mesh beds = BandedLathe({{1.2f, 0, kOchre},
                                   {0.95f, 0.17f, kSandstone},
                                   {0.9f, 0.36f, kRust},
                                   {0.8f, 0.41f, kChalk},
                                   {0.78f, 0.62f, kSandstone},
                                   {0.74f, 0.69f, kOchre},
                                   {0.74f, 0.84f, kRust},
                                   {0.8f, 0.87f, kSandstone},
                                   {0.76f, 0.97f, kOchre},
                                   {0.62f, 1, kChalk},
                                   {0, 1.01f, kChalk}},
                                  10);
    return Weathered(beds, seed).Scale({radius, height, radius}).Smooth(30);
}

Mesh Hoodoo() {
    const Mesh beds = BandedLathe({{1.1f, 0, kOchre},
                                   {0.75f, 0.2f, kSandstone},
                                   {0.8f, 0.36f, kRust},
                                   {0.55f, 0.46f, kChalk},
                                   {0.58f, 0.6f, kSandstone},
                                   {0.32f, 0.78f, kOchre},
                                   {0.85f, 0.84f, kRust},
                                   {0.7f, 0.96f, kSandstone},
                                   {0, 1, kChalk}},
                                  7);
    return Weathered(beds, 4).Scale({2.8f, 11.5f, 2.8f}).Smooth(40);
}

Mesh RockArch() {
    const Path span = Spline({{-6.5f, -1, 0}, {-6, 8, 0}, {-2, 14.5f, 0}, {4, 13.5f, 0}, {6.5f, 7, 0}, {7, -1, 0}}, 2);
    Mesh arch = Tube(span, {3.6f, 2.4f, 1.9f, 1.7f, 2.3f, 3.3f}, 6).Smooth(35).Paint(kOchre);
    const std::pair<float, Color> beds[] = {
        {3, kChalk}, {6, kSandstone}, {7.3f, kChalk}, {11.5f, kOchre}, {13.5f, kChalk}};
    // Each pass repaints what lies above its height, so the list must climb. Rock at a height of 8
    // turns chalk, sandstone and chalk again; below 3 it keeps its ochre.
    for (const auto& [height, color] : beds) arch = arch.PaintBeyond({0, height, 0}, kUp, color);
    return arch;
}

Mesh Rocks(unsigned seed) {
    return Boulder({1.9f, 2.3f, 1.6f}, Hex(0xB8808C), seed, 6) +
           Boulder({1, 1.1f, 1}, kSandstone, seed + 1, 5).Move({1.9f, 0, 1});
}

Mesh Crystals(Color color) {
    const Mesh shard =
        Lathe({{0.4f, 0}, {0.65f, 2.2f}, {0, 3.1f}}, 4, 0).Gradient(Darker(color, 0.2f), Lighter(color, 0.6f));
    return shard + shard.Scale(0.7f).Rotate({10, 20, 35}) + shard.Scale(0.6f).Rotate({15, 50, -40});
}

Mesh Saguaro() {
    const Mesh stem = Lathe({{0.75f, 0}, {0.95f, 5.9f}, {0.65f, 6.8f}, {0, 7.1f}}, 7);
    const Mesh arm = Tube({{0, 0, 0}, {1.6f, 0.1f, 0}, {2.15f, 0.8f, 0}, {2.2f, 2.2f, 0}, {2.2f, 2.65f, 0}},
                          {0.5f, 0.55f, 0.6f, 0.58f, 0.1f}, 5);
    return (stem + arm.Move({0, 2.9f, 0}) + arm.Scale(0.9f).Reflected().Move({0, 2, 0}))
               .Gradient(kCactusFoot, kCactusTop) +
           Dome({0.45f, 0.45f, 0.45f}, 5).Paint(kPink).Move({0.1f, 7, 0.1f});
}

Mesh PricklyPear() {
    const Mesh pad = Ellipsoid({0.9f, 1.15f, 0.35f}, 6).Gradient(kCactusFoot, kCactusTop).Move({0, 1, 0});
    const Mesh fruiting = pad.Scale(0.75f) + Cone(0.3f, 0.55f, 4).Paint(kPink).Move({0, 1.5f, 0});
    return pad + fruiting.Rotate({0, 0, 35}).Move({-0.3f, 1.6f, 0}) +
           fruiting.Rotate({0, 0, -40}).Move({0.4f, 1.5f, 0});
}

Mesh BarrelCactus() {
    const Mesh cactus =
        Lathe({{0.8f, 0}, {1.05f, 0.8f}, {0.7f, 1.55f}, {0, 1.7f}}, 8).Stripes(Hex(0x3FA862), kCactusTop, 8);
    return cactus + LaidDown(Fan(Star(4, 0.65f, 0.35f), kYellow, kRed)).Move({0, 1.8f, 0});
}

Mesh Agave(Color color) {
    const Mesh leaf =
        Polygon({{0, 0}, {0.32f, 0.9f}, {0, 2.2f}, {-0.32f, 0.9f}}).Gradient(Darker(color, 0.3f), Lighter(color, 0.3f));
    Mesh agave;
    // Five leaves fan out from -56 to 56 degrees. The step of 0.04 in z keeps these flat shapes
    // out of each other's plane.
    for (int i = -2; i <= 2; ++i) agave += leaf.Rotate({-20, 0, 28.0f * i}).Move({0, 0, 0.04f * i});
    return agave;
}

Mesh CoveredWagon() {
    // 0.56 of a turn is 201.6 degrees and 0.56 - 0.62 is -21.6, so the cloth follows the arc of
    // `end`, from -22 to 202. The slack is greatest at both ends and in the middle and least
    // between them, as if over three hoops; four steps along u are just enough to catch these.
    const Mesh hood = Sheet(4, 6, [](float u, float v) {
        const float slack = 1 + 0.06f * std::cos(2 * kTau * u);
        return Vec3(OnCircle(0.56f - 0.62f * v) * Vec2(2.1f, 2.5f) * slack, 6.4f * (u - 0.5f));
    });
    const Mesh end =
        Polygon(Arc({2.2f, 2.6f}, -22, 202, 6)) + Polygon(Oval({1, 1.3f}, 8)).Paint(kDoorway).Move({0, 0.5f, 0.04f});
    // Multiplying tints the cloth and still leaves the doorway dark, which Paint would cover.
    return ((hood + end.Move({0, 0, 3.15f})).Edit([](Vertex& vertex) {
               vertex.color = vertex.color * kCream;
           })).Move({0, 3.6f, 0}) +
           Block({3.8f, 1.6f, 6.8f}).Coat(kTurquoise).Move({0, 1.2f, 0}) +
           CartWheel(1.4f, kTimber, kYellow).Row(2, {0, 0, 4}).Move({2.15f, 1.4f, 0}).Mirrored() +
           Rod({0.8f, 1.4f, 3.3f}, {0.6f, 0.1f, 6}, 0.15f, 3).Mirrored().Paint(kTimber);
}

Mesh WaterTower() {
    return Trestle(2.9f, 2, 8, 0.36f) + Cylinder(3.9f, 0.4f, 10).Paint(kTimber).Move({0, 7.8f, 0}) +
           Barrel(3.3f, 5.2f, kWood, kIron, 10).Move({0, 8.2f, 0}) +
           Cone(3.8f, 2.4f, 10).Coat(kTurquoise).Move({0, 13.2f, 0}) +
           Tube({{0, 9.2f, 2.8f}, {0, 8.9f, 4.6f}, {0, 7.6f, 5}}, {0.4f}, 5).Paint(kTin);
}

Contraption WindPump() {
    const Mesh blade = Polygon({{-0.2f, 0.7f}, {0.2f, 0.7f}, {0.75f, 3.5f}, {-0.75f, 3.5f}});
    // Six pairs, 60 degrees apart and with the red blade 30 from the cream one, give twelve blades
    // of alternating colour. The fan is centred on the origin because Turning moves it to the hub
    // itself.
    const Mesh fan = (blade.Paint(kCream) + blade.Paint(kRed).Rotate({0, 0, 30})).Around(6, kForward) +
                     Disc(0.85f, 8).Paint(kIron).Move({0, 0, 0.05f});
    // Six whole turns in a loop of 24 seconds make one turn in four seconds, and the fan ends as
    // it began.
    return {Trestle(1.9f, 0.3f, 13, 0.24f) + Barrel(1.3f, 1.8f, kTin, kIron).Move({2.4f, 0, 2.4f}),
            {Turning(fan, {0, 13, 0.9f}, kForward, 6)}};
}

Mesh Saloon(Color color) {
    const Outline facade = Symmetric({{0, 0}, {4, 0}, {4, 7.6f}, {2.6f, 7.6f}, {2.2f, 8.8f}, {0, 9.5f}});
    const Mesh window =
        Panel({1.6f, 1.8f}).Paint(kCream) + Panel({1.1f, 1.3f}).Gradient(kOrange, kLamp).Glow().Move({0, 0, 0.04f});
    const Mesh front = window.Row(2, {4.8f, 0, 0}).Move({0, 2.1f, 0}) + window.Row(3, {2.4f, 0, 0}).Move({0, 6, 0}) +
                       Polygon(Archway({1.9f, 3})).Paint(kDoorway) +
                       Polygon(Star(5, 0.9f, 0.42f)).Paint(kYellow).Move({0, 8.15f, 0});
    // The eaves are at 5.6, so painting beyond that height colours just the roof.
    const Mesh hall = Extrude(Symmetric({{0, 0}, {3.6f, 0}, {3.6f, 5.6f}, {0, 7.4f}}), 6)
                          .Paint(kWood)
                          .PaintBeyond({0, 5.6f, 0}, kUp, kRust);
    // The pieces on the front lie at 3.3, just clear of the facade's face at 3 + 0.25. The side
    // windows at 3.64 clear the wall at 3.6 in the same way.
    return hall + Extrude(facade, 0.5f).Coat(color).Move({0, 0, 3}) + front.Move({0, 0, 3.3f}) +
           window.Row(2, {2.6f, 0, 0}).Rotate({0, 90, 0}).Move({3.64f, 3.2f, 0}).Mirrored() +
           Awning(8.2f, 1.8f, kRust, 7).Move({0, 4.8f, 3.25f}) +
           Post(0.18f, 3.9f, 4).Paint(kTimber).Move({3.8f, 0, 4.9f}).Mirrored() +
           Block({8.4f, 0.35f, 2.2f}).Paint(kTimber).Move({0, 0, 4.2f});
}

Mesh Mine() {
    const Mesh frame = Block({0.8f, 5, 3}).Move({2.3f, 0, 0}).Mirrored() + Block({6.4f, 0.9f, 3.3f}).Move({0, 5, 0});
    const Mesh mouth = frame.Coat(kTimber) + Panel({4, 5}).Paint(Hex(0x2A1630)).Move({0, 2.5f, 1.2f}) +
                       Sphere(0.5f, 5).Paint(kLamp).Glow().Move({0, 4.5f, 1.7f});
    return (Mesa(7, 13, 2) + mouth.Move({0, 0, 7}) + Track(9).Move({0, 0, 12.5f}) + OreCart().Move({0, 0, 13}))
        .Move({0, 0, -4});
}

Mesh Train() {
    // The carts stand at -2.2 and -6.6, behind the cab, which ends at 4.5 - 3.8 = 0.7.
    return Track(24) + Engine().Move({0, 0, 4.5f}) + OreCart().Row(2, {0, 0, 4.4f}).Move({0, 0, -4.4f});
}

Mesh Supplies() {
    // The planks are repeated round the crate while it is still centred; after the Move they would
    // circle the wrong axis.
    const Mesh crate = Block({2, 2, 2}).Coat(kWood) +
                       Panel({2.4f, 0.35f}).Rotate({0, 0, 45}).Paint(kTimber).Move({0, 1, 1.03f}).Around(4);
    return crate.Move({-1, 0, 0}) + Barrel(1, 2.4f, kRed, kIron, 7).Move({1.2f, 0, 0.5f});
}

Mesh Signpost() {
    const Mesh arrow =
        Extrude({{-1.3f, -0.45f}, {1, -0.45f}, {1.7f, 0}, {1, 0.45f}, {-1.3f, 0.45f}}, 0.2f).Move({0, 0, 0.3f});
    return Post(0.22f, 5, 4).Paint(kTimber) + arrow.Paint(kCream).Rotate({0, 0, 8}).Move({0, 4.3f, 0}) +
           arrow.Paint(kTurquoise).Reflected().Rotate({0, 0, 6}).Move({0, 3.1f, 0});
}

} // namespace art::world::canyon
