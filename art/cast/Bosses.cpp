#include "cast/Bosses.h"

#include "cast/Details.h"
#include "cast/WindUp.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kFaceTin = Lighter(kTin, 0.55f);
constexpr Color kPlum = Hex(0x3A2658);
constexpr float kStrideSeconds = 1;

// The villains share their build, so that one gun and one hit box suit all three.
const Vec3 kHips{0, 1.7f, 0};
const Vec3 kNeck{0, 4.7f, 0.1f};
const Vec3 kHeadCenter{0, 5.85f, 0.25f};
const Vec3 kShoulder{1.95f, 4.15f, 0};
const Vec3 kWrist{3, 2.35f, 0.4f};

/// Leans a head, modelled round the origin, back towards the camera above and sets it on the shoulders.
Mesh OnShoulders(const Mesh& part) {
    return part.Rotate({-10, 0, 0}).Move(kHeadCenter);
}

WindUp::Part Hat(const Mesh& hat) {
    return {kHeadCenter + kUp, OnShoulders(hat)};
}

Mesh Skull(float squareness) {
    const Mesh skull = Pillow({1.6f, 1.35f, 1.35f}, squareness, 16).Coat(kFaceTin);
    return skull + Lathe({{0.45f, -0.2f}, {0.42f, 0.22f}, {0, 0.3f}}, 8)
                       .Paint(kGold)
                       .Aim(kRight)
                       .Move({1.55f, -0.05f, 0})
                       .Mirrored();
}

/// Eyes narrowed by lids that slope down to the nose.
Mesh VillainEyes(Color iris, Color lids) {
    const Vec2 center{0.62f, 0.22f};
    const Mesh eyes = EyePair({.radii = {0.42f, 0.42f},
                               .iris = iris,
                               .white = Hex(0xFFF8CF),
                               .irisShare = 0.56f,
                               .gaze = {-0.15f, -0.12f},
                               .sides = 12},
                              center);
    const Mesh lid = Polygon(Arc({0.5f, 0.52f}, 50, 172, 5)).Paint(lids).Move({center, 0.17f});
    return eyes + lid.Mirrored();
}

Mesh Brows(float thickness, Color color) {
    return Stroke({{0.1f, 0.3f, 0.2f}, {0.7f, 0.66f, 0.2f}, {1.3f, 0.86f, 0.15f}}, thickness).Paint(color).Mirrored();
}

WindUp::Part Arm(Color sleeve, Color cuff, Color glove) {
    const Vec3 elbow = glm::mix(kShoulder, kWrist, 0.45f) + Vec3(0.3f, 0.15f, -0.15f);
    const Mesh fingers = Sphere(0.26f, 6).Row(3, {0, 0, 0.36f}).Move({-0.12f, -0.5f, 0.05f}) +
                         Sphere(0.27f, 6).Move({-0.35f, -0.05f, 0.48f});
    const Mesh hand = (Sphere(0.64f, 10) + fingers).Coat(glove) +
                      Lathe({{0.4f, 0.35f}, {0.66f, 0.45f}, {0.62f, 0.8f}, {0.3f, 0.85f}}).Paint(cuff);
    return {kShoulder,
            Tube(Spline({kShoulder - kRight * 0.5f, elbow, kWrist}, 2), {0.55f, 0.42f, 0.4f}, 7).Coat(sleeve) +
                hand.Rotate({-14, 0, 10}).Move(kWrist)};
}

WindUp::Part Leg(Color trousers, Color boot, Color trim) {
    const Mesh shaft = BandedLathe(
        {{0.46f, 0.4f}, {0.52f, 0.95f, boot}, {0.62f, 1.2f, trim}, {0.45f, 1.22f, trim}, {0.66f, 2, trousers}}, 8);
    const Mesh foot = Dome({0.68f, 0.72f, 1.05f}, 10).Coat(boot).Move({0, 0.14f, 0}) +
                      Cylinder(1, 0.15f).Scale({0.72f, 1, 1.1f}).Paint(trim);
    return {{0.9f, kHips.y, 0}, (shaft + foot.Move({0, 0, 0.35f})).Rotate({0, 14, 0}).Move({0.95f, 0, 0})};
}

/// What every villain has; each adds a body, a head, a hat and limbs of his own.
WindUp Villain() {
    return {.key = {{0, 4.6f, -1.3f}, WindUpKey(3.6f, 1.2f, 10)},
            .gunMount = {2.75f, 3.5f, 1.9f},
            .aims = true,
            .strideSeconds = kStrideSeconds};
}

Mesh RingmasterBody() {
    const Mesh belly = Ellipsoid({2.15f, 1.9f, 1.85f}, 16).Move({0, 3.15f, 0});
    const Mesh waistcoat = belly.Cut({0, 0, 0.9f}, -kForward).Coat(kCream).PaintBeyond({0, 2.35f, 0}, -kUp, kPlum);
    const Vec3 opening{0, 0, 1.3f};
    const Mesh coat = belly.Scale({1.04f, 1, 1.04f})
                          .Coat(kRed)
                          .Cut(opening + kForward * 0.16f, kForward)
                          .PaintBeyond(opening, kForward, kYellow);
    const Mesh buttons = Lens({0.17f, 0.17f}, 0.12f, 6)
                             .Paint(kGold)
                             .Row(2, {0, 0.55f, 0})
                             .Move({0.36f, 3.05f, 0})
                             .Mirrored()
                             .Onto(belly);
    const Mesh tails = Lens({0.8f, 1.5f}, 0.35f, 8)
                           .TwoSided()
                           .Coat(kRed)
                           .Rotate({-25, 180, -14})
                           .Move({0.75f, 1.9f, -1.8f})
                           .Mirrored();
    const Mesh bow =
        Lathe({{0.1f, 0}, {0.42f, 0.7f}, {0, 0.82f}}, 6).Scale({1, 1, 0.55f}).Aim(kRight).Mirrored() + Sphere(0.22f, 6);
    const Mesh epaulette = Dome({0.85f, 0.42f, 0.75f}, 10).Paint(kYellow) +
                           Lathe({{0.9f, -0.4f}, {0.82f, 0}}, 16).Scale({1, 1, 0.88f}).Stripes(kGold, kYellow, 16);
    return waistcoat + coat + buttons + tails + bow.Coat(kViolet).Rotate({-25, 0, 0}).Move({0, 4.25f, 1.62f}) +
           epaulette.Rotate({0, 0, -20}).Move({1.95f, 4.6f, 0}).Mirrored();
}

Model Ringmaster() {
    const Mesh skull = Skull(0.3f);
    const Mesh curl = Tube(
        Spline(
            {{0, -0.36f, 1.42f}, {0.65f, -0.5f, 1.42f}, {1.45f, -0.42f, 1.25f}, {1.9f, 0, 1.15f}, {1.6f, 0.28f, 1.15f}},
            2),
        {0.1f, 0.27f, 0.2f, 0.12f, 0}, 5);
    const Mesh face =
        VillainEyes(kRed, kViolet) + Brows(0.3f, kPlum) + Teeth({1.5f, 0.46f}, 0.22f, 6).Move({0, -0.86f, 0.03f});
    const Mesh nose = Sphere(0.3f, 8).Coat(kRed).Move({0, -0.14f, 1.5f});
    const Mesh topHat = BandedLathe({{0.9f, 0},
                                     {1.75f, 0.06f, kPlum},
                                     {1.8f, 0.2f, kYellow},
                                     {1.05f, 0.18f, kPlum},
                                     {1.06f, 0.65f, kRed},
                                     {1.3f, 1.95f, kPlum},
                                     {1.2f, 2.05f, kYellow},
                                     {0, 2.08f, Lighter(kPlum, 0.1f)}},
                                    16);
    const Mesh badge = Extrude(Star(5, 0.48f, 0.23f), 0.14f).Paint(kYellow).Move({0, 0.7f, 1.12f});
    const Mesh cane =
        Rod({0, -1.5f, 0}, {0, 1.5f, 0}, 0.12f).Paint(kPlum) + Sphere(0.36f, 8).Coat(kYellow).Move({0, 1.7f, 0});

    WindUp parts = Villain();
    parts.body = {kHips, RingmasterBody()};
    parts.head = {kNeck, OnShoulders(skull + face.Onto(skull, 0.04f) + nose + curl.Coat(kPlum).Mirrored())};
    parts.hat = Hat((topHat + badge).Rotate({-10, 0, 9}).Move({-0.1f, 1.02f, -0.2f}));
    parts.arm = Arm(kRed, kYellow, kWhite);
    parts.heldInLeft = cane.Rotate({40, 0, -22}).Move(kWrist + Vec3(0, -0.1f, 0.2f));
    parts.leg = Leg(kCream, kPlum, kYellow);
    return Assemble("boss_ringmaster", parts);
}

Mesh BanditBody() {
    const Mesh barrel =
        BandedLathe(
            {{0.8f, 1.4f}, {1.6f, 1.7f, kIron}, {1.75f, 1.85f, kIron}, {1.85f, 2.35f, kLeather}, {1.8f, 3.4f, kTin}},
            14)
            .Scale({1, 1, 0.85f});
    const Mesh poncho = BandedLathe({{2.4f, 2.9f},
                                     {2.38f, 3.1f, kYellow},
                                     {2.3f, 3.45f, kRed},
                                     {2.22f, 3.62f, kCream},
                                     {2.1f, 3.85f, Hex(0x1FA89A)},
                                     {2, 4.02f, kCream},
                                     {1.55f, 4.6f, kRed},
                                     {0.7f, 4.95f, kRed}},
                                    14)
                            .Scale({1, 1, 0.82f});
    const Mesh fringe = Cone(0.22f, 0.45f, 3)
                            .Paint(kYellow)
                            .Rotate({180, 0, 0})
                            .Move({0, 2.95f, 2.28f})
                            .Around(16)
                            .Scale({1, 1, 0.82f});
    const Mesh buckle = Extrude(Oval({0.6f, 0.42f}, 10), 0.25f, 0.07f).Paint(kYellow) +
                        Polygon(Star(5, 0.3f, 0.14f)).Paint(kRed).Move({0, 0, 0.15f});
    const Mesh cartridge = BandedLathe({{0.13f, 0}, {0.13f, 0.4f, kGold}, {0, 0.58f, kCopper}}, 5);
    return barrel + poncho + fringe + buckle.Move({0, 2.08f, 1.58f}) +
           cartridge.Row(3, {0.28f, 0, -0.19f}).Move({1.1f, 1.85f, 1.32f}).Mirrored();
}

Mesh Dynamite() {
    const Mesh stick = Cylinder(0.24f, 1.7f, 6).PaintBand(kUp, 1.1f, 1.35f, kInk).Edit([](Vertex& vertex) {
        vertex.color = vertex.color * kRed;
    });
    const Mesh fuse = Tube({{0, 1.7f, 0}, {0.05f, 2, 0}, {0.3f, 2.2f, 0}}, {0.05f}, 3).Paint(kCream);
    return stick.Move({0.24f, 0, 0}).Around(3) + fuse + Sphere(0.18f, 5).Paint(kLamp).Glow().Move({0.33f, 2.24f, 0});
}

Model Bandit() {
    const Mesh skull = Skull(0.45f).PaintBand(kUp, -0.28f, 0.74f, kPlum);
    const Mesh jaw = Pillow({1.55f, 0.6f, 1.2f}, 0.55f, 12).Coat(kTin).Move({0, -0.85f, 0.32f});
    const Mesh goldTooth = Polygon(Rectangle({0.24f, 0.36f})).Paint(kYellow).Glow().Move({0.43f, 0.04f, 0.05f});
    const Mesh grin = (Teeth({2, 0.5f}, 0.16f, 7) + goldTooth).Rotate({0, 0, 4}).Move({0, -0.92f, 0});
    const Mesh whisker =
        Tube(Spline({{0, -0.34f, 1.48f}, {0.8f, -0.42f, 1.5f}, {1.3f, -0.8f, 1.35f}, {1.35f, -1.55f, 1.35f}}, 2),
             {0.12f, 0.24f, 0.2f, 0}, 5);
    const Mesh face = VillainEyes(kOrange, kPlum) + Brows(0.34f, Darker(kLeather, 0.3f));
    const Mesh nose = Ellipsoid({0.3f, 0.24f, 0.3f}, 8).Coat(kCopper).Move({0, -0.14f, 1.48f});
    constexpr Color kStraw = Hex(0xF2BC62);
    const Mesh sombrero = BandedLathe({{0.9f, 0},
                                       {2.3f, 0.05f, Darker(kStraw, 0.15f)},
                                       {2.95f, 0.5f, kStraw},
                                       {2.9f, 0.66f, kRed},
                                       {2.6f, 0.46f, kRed},
                                       {2.2f, 0.24f, kStraw},
                                       {1.15f, 0.22f, kStraw},
                                       {1.05f, 0.65f, kRed},
                                       {0.8f, 1.5f, kStraw},
                                       {0.45f, 1.85f, kStraw},
                                       {0, 1.92f, kStraw}},
                                      16, 75);
    const Mesh bobbles = Sphere(0.17f, 4).Paint(kCream).Move({2.85f, 0.2f, 0}).Around(12);

    WindUp parts = Villain();
    parts.body = {kHips, BanditBody()};
    parts.head = {kNeck, OnShoulders(skull + jaw + face.Onto(skull, 0.04f) + grin.Onto(jaw, 0.05f) + nose +
                                     whisker.Coat(Darker(kLeather, 0.4f)).Mirrored())};
    parts.hat = Hat((sombrero + bobbles).Rotate({-18, 0, -6}).Move({0, 1, -0.35f}));
    parts.arm = Arm(kTin, kYellow, kLeather);
    parts.heldInLeft = Dynamite().Rotate({48, 0, -18}).Move(kWrist + Vec3(0, -0.3f, 0));
    parts.leg = Leg(kIron, kLeather, kYellow);
    return Assemble("boss_bandit", parts);
}

Mesh ClockFace() {
    const Mesh bezel =
        BandedLathe({{1.5f, -0.9f}, {1.58f, 0.1f, kGold}, {1.45f, 0.24f, kYellow}, {1.28f, 0.1f, kYellow}}, 16, 80)
            .Rotate({90, 0, 0});
    const Mesh dial = Polygon(Circle(1.3f, 16)).Gradient(Hex(0xFFD98A), kCream).Glow().Move({0, 0, 0.1f});
    const Mesh marks = Polygon(Rectangle({0.1f, 0.24f})).Paint(kPlum).Move({0, 1.05f, 0.13f}).Around(12, kForward);
    const Mesh hand =
        Polygon(Symmetric({{0, -0.2f}, {0.07f, 0}, {0.06f, 0.55f}, {0.18f, 0.58f}, {0, 0.95f}})).Move({0, 0, 0.16f});
    return bezel + dial + marks + hand.Paint(kRed).Rotate({0, 0, 58}) +
           hand.Scale({1.2f, 0.72f, 1}).Paint(kPlum).Rotate({0, 0, -55}) +
           Spot({0.16f, 0.16f}).Paint(kGold).Move({0, 0, 0.19f});
}

Mesh ClockmakerBody() {
    const Mesh coat = BandedLathe({{2.2f, 1.3f},
                                   {2.12f, 1.55f, kYellow},
                                   {1.95f, 2.3f, kRed},
                                   {2.05f, 3.4f, kRed},
                                   {1.75f, 4.4f, kRed},
                                   {0.8f, 4.9f, kPlum}},
                                  14)
                          .Scale({1, 1, 0.78f});
    const Mesh cog = Extrude(Gear(7, 0.95f, 0.7f), 0.4f).Coat(kCopper).Rotate({90, 0, 0}) +
                     Dome({0.42f, 0.5f, 0.42f}, 6).Paint(kYellow);
    return coat + ClockFace().Rotate({-10, 0, 0}).Move({0, 3, 1.6f}) +
           cog.Rotate({0, 0, -28}).Move({2.05f, 4.6f, 0}).Mirrored();
}

Model Clockmaker() {
    const Mesh skull = Skull(0.2f);
    const Mesh face = VillainEyes(kGreen, kTin) + Brows(0.4f, kWhite) +
                      Teeth({1.6f, 0.46f}, 0.3f, 7).Rotate({0, 0, -6}).Move({0, -0.8f, 0.03f});
    const Mesh loupe =
        Lathe({{0.6f, -0.4f}, {0.66f, 0.26f}, {0.52f, 0.3f}, {0.5f, 0}}, 12, 80).Coat(kYellow).Rotate({90, 0, 0});
    const Mesh magnified =
        Eye({.radii = {0.5f, 0.5f}, .iris = kGreen, .white = Hex(0xD2FBFF), .sides = 12}).Move({0, 0, 0.12f}) +
        Spot({0.11f, 0.11f}).Glow().Move({0.08f, 0.16f, 0.33f});
    const Mesh nose = Tube({{0, -0.08f, 1.2f}, {0, -0.14f, 1.7f}, {0, -0.4f, 2.15f}}, {0.24f, 0.2f, 0}).Coat(kCopper);
    Mesh hair;
    for (Vec2 way : Arc({1, 1}, -22, 38, 3)) {
        hair += Lathe({{0.3f, 0}, {0.48f, 0.55f}, {0, 1.6f}}, 5, 90)
                    .Gradient(Hex(0xB9B4E6), kWhite)
                    .Aim({way, -0.15f})
                    .Move({way * 1.2f, -0.3f});
    }
    const Mesh bell = Dome({0.85f, 0.72f, 0.85f}, 12).Coat(kYellow) +
                      Cone(0.85f, 0.01f, 12).InsideOut().Paint(kCopper) +
                      Sphere(0.16f, 5).Paint(kRed).Move({0, 0.8f, 0}) + Rod({0, -0.6f, 0}, {}, 0.13f, 5).Paint(kIron);
    const Mesh hammer = Rod({0, 1.2f, 0}, {0, 2.5f, 0}, 0.09f, 4).Paint(kIron) +
                        Cylinder(0.24f, 0.7f, 8).Centered().Paint(kRed).Aim(kRight).Move({0, 2.55f, 0});

    WindUp parts = Villain();
    parts.body = {kHips, ClockmakerBody()};
    parts.head = {kNeck, OnShoulders(skull + face.Onto(skull, 0.04f) + nose + hair.Mirrored() +
                                     (loupe + magnified).Rotate({0, 10, 0}).Move({0.66f, 0.25f, 1.45f}))};
    parts.hat = Hat(bell.Move({0, 1.75f, 0}).Rotate({0, 0, -30}).Mirrored() + hammer);
    parts.arm = Arm(kRed, kYellow, kCopper);
    parts.leg = Leg(kIron, kPlum, kCopper);
    return Assemble("boss_clockmaker", parts);
}

} // namespace

std::vector<Model> Bosses() {
    return {Ringmaster(), Bandit(), Clockmaker()};
}

} // namespace art
