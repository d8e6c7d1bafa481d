/*
 * Builds five wind-up robots from simple solids and returns them as finished models. Glare feeds
 * Scowl, while Leg and Arm return a joint together with its mesh. A builder shapes and tilts a
 * part round the origin, then moves it into robot coordinates, where the ground is at y 0, +z is
 * forward and the single arm and leg lie on the +x side. Assemble receives these parts with the
 * gun mount and stride time, so a joint and its mesh must be given in the same coordinates.
 */
#include "cast/Robots.h"

#include "cast/Details.h"
#include "cast/WindUp.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kBrightTin = Hex(0xA9BAD8);
constexpr Color kDeepRed = Darker(kRed, 0.28f);

/// A lamp eye on the +x side, its top sliced off by a scowl. It is flat, since crowds must be cheap.
Mesh Glare(float radius) {
    // The arc runs 255 degrees from 155 through the bottom to 410, which is 50, and a straight cut
    // joins its ends. At a radius of 0.17 the cut falls from a height of 0.13 on the outer side to
    // 0.07 beside the nose.
    const Mesh lamp = Polygon(Arc(Vec2(radius), 155, 410, 6)).Gradient(Hex(0xFFD21F), Hex(0xFFFBC8));
    // The pupil at z 0.025 and the glint at 0.05 are stacked in front of the lamp, since flat
    // shapes in one plane would flicker through each other.
    const Mesh pupil =
        Polygon(Oval({radius * 0.36f, radius * 0.46f}, 6)).Paint(kInk).Move({-radius * 0.15f, 0, 0.025f});
    const Mesh glint = Polygon(Circle(radius * 0.14f, 4)).Move({-radius * 0.02f, radius * 0.18f, 0.05f});
    return (lamp + pupil + glint).Glow();
}

/// A dark mask with two scowling eyes under heavy brows, `width` across.
Mesh Scowl(float width, Color brows) {
    // This is the +x half of a mask one unit wide, and it begins and ends on x 0, where its mirror
    // image joins it. The face is scaled last, so sizes and depths here are fractions of `width`:
    // at 1.66 an eye of 0.17 gets a radius of 0.28.
    const Outline mask{{0, -0.13f}, {0.14f, -0.21f}, {0.38f, -0.21f}, {0.5f, -0.08f}, {0.5f, 0.24f}, {0, 0.08f}};
    // The turn of 17 degrees lifts the brow's outer end and lowers the inner one. Its back lies at
    // z -0.02, behind the mask, so the faces there can go.
    const Mesh brow =
        Box({0.52f, 0.1f, 0.12f}).WithoutFacing(-kForward).Paint(brows).Rotate({0, 0, 17}).Move({0.27f, 0.18f, 0.04f});
    return (Polygon(Symmetric(mask)).Paint(kInk) + (Glare(0.17f).Move({0.255f, 0, 0.02f}) + brow).Mirrored())
        .Scale(width);
}

/// A leg from `hip` down to a round shoe of the given half-width.
WindUp::Part Leg(Vec3 hip, float shoe, Color color) {
    const Mesh foot =
        Dome({shoe, shoe * 1.1f, shoe * 1.4f}, 7) + Polygon(Oval({shoe, shoe * 1.4f}, 7)).Rotate({90, 0, 0});
    // The rod starts 0.2 above the hip, inside the body, and ends at 0.7 of the shoe's half-width,
    // under a dome 1.1 tall: 0.57 against 0.90 for a shoe of 0.82. Its lower end is at z 0, so a
    // hip with another z would slant the leg.
    return {hip, Rod(hip + kUp * 0.2f, {hip.x, shoe * 0.7f, 0}, shoe * 0.45f, 5).Paint(kIron) +
                     foot.Coat(color).Move({hip.x + shoe * 0.15f, 0, shoe * 0.35f})};
}

/// An arm that bows out from `shoulder` to `hand`, which is modelled round the origin.
WindUp::Part Arm(Vec3 shoulder, Vec3 wrist, float radius, const Mesh& hand) {
    // From a shoulder at (0.8, 1.55, 0) to a wrist at (1.3, 0.9, 0.2), the point 45% along is
    // (1.03, 1.26, 0.09); the offset pushes the elbow out, up and back to (1.23, 1.41, -0.01).
    const Vec3 elbow = glm::mix(shoulder, wrist, 0.45f) + Vec3(0.2f, 0.15f, -0.1f);
    // The tube starts 0.2 inwards of the shoulder, which buries its end in the body. The mesh
    // stays in robot coordinates, with the shoulder beside it as the joint.
    return {shoulder, Tube({shoulder - kRight * 0.2f, elbow, wrist}, {radius}, 4).Paint(kIron) + hand.Move(wrist)};
}

Mesh Bolt(float radius, Color color) {
    return Lathe({{radius, 0}, {radius * 0.85f, radius * 0.7f}, {0, radius * 0.8f}}, 6).Paint(color);
}

/// A pincer that opens downwards.
Mesh Claw(float radius) {
    // The arc covers 316 degrees and leaves a gap from 248 to 292, centred on 270, straight down.
    // Radii of zero at both ends close the jaws to points.
    const Path jaws = PathOf(Arc(Vec2(radius * 0.72f), -68, 248, 6));
    return Tube(jaws, {0, radius * 0.34f, radius * 0.42f, radius * 0.44f, radius * 0.42f, radius * 0.34f, 0}, 4)
        .Scale({1, 1.05f, 1.5f})
        .Rotate({-20, 15, 12});
}

/// All head and temper.
Model Small() {
    const Mesh skull = RoundedBox({2.1f, 1.6f, 1.6f}, 0.32f).Coat(kBrightTin);
    const Mesh cap = Dome({0.85f, 0.42f, 0.7f}, 8).Coat(kRed).Move({0, 0.76f, 0});
    // The skull is 1.6 deep, so its front is at 0.8 and the mask at 0.82 clears it by 0.02. The
    // other robots keep this margin, and where there is a jaw the teeth clear its front instead.
    const Mesh face =
        Scowl(1.66f, kRed).Move({0, 0.16f, 0.82f}) + Teeth({1.05f, 0.34f}, -0.06f, 4).Move({0, -0.42f, 0.82f});
    const Mesh ears = Cone(0.38f, 0.36f, 6).Paint(kRed).Aim(kRight).Move({1.04f, 0, 0}).Mirrored();
    const Mesh aerial = Rod({}, {0, 0.4f, 0}, 0.06f, 3).Paint(kIron) +
                        Sphere(0.2f, 5).Gradient(kOrange, kLamp).Glow().Move({0, 0.48f, 0});
    // A colour belongs to the band that ends at its point, so the first point has none. Turning
    // the eight sides by 22.5 degrees, half of 45, brings a flat side to the front.
    const Mesh can = BandedLathe({{0.5f, 0.62f}, {0.84f, 0.85f, kDeepRed}, {0.76f, 1.6f, kRed}, {0.3f, 1.9f, kRed}}, 8)
                         .Rotate({0, 22.5f, 0});
    // At height 1.2 the can's radius is 0.80, which puts its flat front at 0.74, just behind the
    // dial at 0.79. Without the 22.5 degree turn a corner would poke through.
    const Mesh dial = (Polygon(Circle(0.32f, 8)).Paint(kCream) +
                       Polygon({{-0.1f, -0.02f}, {0.02f, -0.1f}, {0.2f, 0.22f}}).Paint(kInk).Move({0, 0, 0.02f}))
                          .Move({0, 1.2f, 0.79f});
    // The head is tilted while still centred on the origin, so the negative x turn lifts the face
    // without shifting the head. The designated initializers have to keep the order in which the
    // struct declares its members.
    return Assemble("robot_small",
                    {.body = {{0, 0.7f, 0}, can + dial},
                     .head = {{0, 1.8f, 0}, (skull + cap + face + ears).Rotate({-8, 0, 0}).Move({0, 2.5f, 0})},
                     .hat = {{0, 3.5f, -0.15f}, aerial.Move({0, 3.55f, -0.15f})},
                     .arm = Arm({0.8f, 1.55f, 0}, {1.3f, 0.9f, 0.2f}, 0.15f, Claw(0.42f).Coat(kRed)),
                     .leg = Leg({0.45f, 0.75f, 0}, 0.4f, kBrightTin),
                     .key = {{0, 1.9f, -0.6f}, WindUpKey(2, 0.75f)},
                     .gunMount = {0, 1.2f, 0.9f},
                     .strideSeconds = 0.5f});
}

/// A toy soldier under a tall shako.
Model Gunner() {
    const Mesh skull = RoundedBox({1.6f, 1.35f, 1.4f}, 0.36f).Coat(kBrightTin);
    const Mesh face =
        Scowl(1.36f, kNavy).Move({0, 0.12f, 0.72f}) + Teeth({0.8f, 0.26f}, -0.05f, 3).Move({0, -0.36f, 0.72f});
    const Mesh shako = BandedLathe({{0.78f, 0}, {0.8f, 0.22f, kYellow}, {0.95f, 1.15f, kRed}, {0, 1.3f, kDeepRed}}, 8)
                           .Rotate({0, 22.5f, 0});
    const Mesh badge = Polygon(Gear(5, 0.34f, 0.22f)).Paint(kYellow).Rotate({9, 0, 0}).Move({0, 0.66f, 0.84f});
    const Mesh plume = Lathe({{0, 0}, {0.24f, 0.45f}, {0, 0.8f}}, 5, 90).Paint(kCream).Move({0, 1, 0.7f});
    const Mesh tunic =
        BandedLathe(
            {{0.8f, 1.05f}, {0.62f, 1.45f, kRed}, {0.64f, 1.65f, kNavy}, {0.82f, 2.35f, kRed}, {0.3f, 2.65f, kRed}}, 8)
            .Rotate({0, 22.5f, 0});
    // The strip is mirrored into an X while flat, then tilted as one piece. The tunic flares from
    // 0.64 to 0.82 here, a lean of about 13 degrees, and its front is at 0.67, behind the belts at
    // 0.71.
    const Mesh crossBelts = Polygon(Rectangle({1, 0.16f}))
                                .Paint(kCream)
                                .Rotate({0, 0, 42})
                                .Mirrored()
                                .Rotate({13, 0, 0})
                                .Move({0, 2, 0.71f});
    const Mesh epaulettes = Cone(0.4f, 0.26f, 6).Paint(kYellow).Rotate({0, 0, -20}).Move({0.85f, 2.4f, 0}).Mirrored();
    return Assemble("robot_gunner",
                    {.body = {{0, 1.2f, 0}, tunic + crossBelts + epaulettes},
                     .head = {{0, 2.55f, 0}, (skull + face).Rotate({-6, 0, 0}).Move({0, 3.15f, 0})},
                     .hat = {{0, 3.7f, 0}, (shako + badge + plume).Rotate({-9, 0, 0}).Move({0, 3.7f, -0.1f})},
                     .arm = Arm({0.85f, 2.3f, 0}, {1.2f, 1.4f, 0.1f}, 0.15f, Sphere(0.32f, 5).Paint(kCream)),
                     .leg = Leg({0.38f, 1.2f, 0}, 0.38f, kNavy),
                     .key = {{0, 2.2f, -0.6f}, WindUpKey(1.8f, 0.6f)},
                     .gunMount = {1.1f, 2.2f, 0.95f},
                     .aims = true,
                     .strideSeconds = 0.6f});
}

/// A round juggler in a jester's cap.
Model Thrower() {
    const Mesh belly = Ellipsoid({1.3f, 1.05f, 1.15f}, 10).Stripes(kRed, kCream, 10).Move({0, 1.6f, 0});
    const Mesh ruff = Polygon(Star(7, 1.35f, 0.85f)).Paint(kYellow).Rotate({-84, 0, 0}).Move({0, 2.6f, 0});
    const Mesh skull = RoundedBox({1.75f, 1.35f, 1.4f}, 0.45f).Coat(kBrightTin);
    const Mesh face = Scowl(1.4f, kViolet).Move({0, 0.16f, 0.72f}) +
                      Teeth({1, 0.3f}, 0.12f, 4).Move({0, -0.38f, 0.72f}) +
                      Cone(0.17f, 0.3f, 5).Paint(kRed).Aim(kForward).Move({0, -0.08f, 0.72f});
    // At its root the horn is thick enough to reach past the middle, so it merges with its
    // reflection into one cap. The thin tip ends inside the bell.
    const Mesh horn = Tube({{0.25f, -0.2f, 0}, {0.7f, 0.62f, 0}, {1.3f, 0.85f, 0}, {1.7f, 0.45f, 0}},
                           {0.62f, 0.45f, 0.24f, 0.04f}, 5);
    const Mesh bells = Sphere(0.22f, 4).Paint(kYellow).Move({1.74f, 0.3f, 0}).Mirrored();
    // Reflected gives the mirror image alone, so the two horns can differ in colour; Mirrored on
    // the bells keeps both sides.
    return Assemble(
        "robot_thrower",
        {.body = {{0, 0.8f, 0}, belly + ruff},
         .head = {{0, 2.6f, 0}, (skull + face).Rotate({-6, 0, 0}).Move({0, 3.25f, 0})},
         .hat = {{0, 3.8f, 0}, (horn.Coat(kRed) + horn.Coat(kViolet).Reflected() + bells).Move({0, 3.95f, -0.1f})},
         .arm = Arm({1.15f, 2.2f, 0}, {1.85f, 1.05f, 0.2f}, 0.15f, Claw(0.54f).Coat(kYellow)),
         .leg = Leg({0.55f, 0.8f, 0}, 0.42f, kViolet),
         .key = {{0, 2.2f, -0.9f}, WindUpKey(2, 0.6f)},
         .gunMount = {-1.4f, 3.5f, 0.6f},
         .strideSeconds = 0.6f});
}

/// A prize fighter: all shoulders and gloves.
Model Medium() {
    const Mesh chest =
        RoundedBox({2, 2, 1.7f}, 0.45f).Taper(1.5f).Scale({1, 1, 0.85f}).Coat(kBrightTin).Move({0, 2.95f, 0});
    const Mesh shorts = BandedLathe({{1.1f, 1.15f}, {1, 1.85f, kRed}, {1.08f, 1.9f, kNavy}, {1.05f, 2.25f, kNavy}}, 8)
                            .Scale({1, 1, 0.85f});
    const Mesh medals = Spot({0.45f, 0.34f}).Paint(kYellow).Move({0, 2.05f, 0.94f}) +
                        Polygon(Flash(1.1f)).Paint(kRed).Rotate({9, 0, 0}).Move({0, 3, 0.95f});
    const Mesh skull = RoundedBox({1.9f, 1.5f, 1.6f}, 0.42f).Coat(kRed);
    const Mesh jaw = RoundedBox({2.1f, 0.66f, 1.3f}, 0.2f).Coat(kBrightTin).Move({0, -0.5f, 0.38f});
    const Mesh face =
        Scowl(1.6f, kNavy).Move({0, 0.2f, 0.82f}) + Teeth({1.4f, 0.38f}, -0.06f, 5).Move({0, -0.46f, 1.05f});
    const Mesh crest = Cone(0.3f, 0.75f, 4).Paint(kYellow).Rotate({-12, 0, 0}).Row(3, {0, 0, 0.45f});
    const Mesh glove = Ellipsoid({0.78f, 0.85f, 0.82f}, 8).Coat(kRed) +
                       Ellipsoid({0.3f, 0.42f, 0.3f}, 5).Paint(kRed).Move({-0.55f, 0.05f, 0.5f}) +
                       Lathe({{0.5f, 0.5f}, {0.52f, 0.95f}, {0, 1}}, 6).Paint(kCream);
    WindUp::Part arm = Arm({1.5f, 3.5f, 0}, {2.15f, 1.9f, 0.45f}, 0.28f, glove.Rotate({-18, 0, 8}));
    // The shoulder cap joins the arm's mesh, not the body's, so that it turns with the arm. It
    // needs robot coordinates, since Arm has already placed the rest.
    arm.mesh += Dome({0.68f, 0.62f, 0.68f}, 7).Coat(kRed).Rotate({0, 0, -30}).Move({1.55f, 3.45f, 0});
    return Assemble("robot_medium",
                    {.body = {{0, 1.4f, 0}, chest + shorts + medals},
                     .head = {{0, 3.9f, 0}, (skull + jaw + face).Rotate({-6, 0, 0}).Move({0, 4.65f, 0.1f})},
                     .hat = {{0, 5.3f, 0}, crest.Move({0, 5.33f, 0})},
                     .arm = arm,
                     .leg = Leg({0.6f, 1.4f, 0}, 0.58f, kNavy),
                     .key = {{0, 3.9f, -0.8f}, WindUpKey(2.4f, 0.8f)},
                     .gunMount = {0, 2.9f, 1.1f},
                     .strideSeconds = 0.7f});
}

/// A walking boiler with a fire in its belly.
Model Large() {
    const Mesh boiler = BandedLathe({{0.9f, 1.2f},
                                     {1.8f, 1.6f, kIron},
                                     {1.95f, 2, kYellow},
                                     {2.2f, 3.3f, kRed},
                                     {2.1f, 4.4f, kRed},
                                     {1.5f, 5.1f, kTin},
                                     {0, 5.3f, kIron}},
                                    12)
                            .Scale({1, 1, 0.82f});
    const Mesh fire =
        Polygon(RoundedRectangle({1.7f, 1.2f}, 0.35f)).Gradient(kLamp, Hex(0xFF5A14)).Glow().Move({0, 0, 0.27f});
    const Mesh grate = Polygon(Rectangle({0.16f, 1.25f})).Paint(kInk).Row(4, {0.38f, 0, 0}).Move({0, 0, 0.3f});
    // The plate is 0.5 thick and centred, so its front is at 0.25. The fire at 0.27 and the bars
    // at 0.3 lie before it in that order.
    const Mesh door =
        Extrude(RoundedRectangle({2.2f, 1.7f}, 0.55f), 0.5f).WithoutFacing(-kForward).Paint(kIron) + fire + grate;
    // The rivet sits at 2.14, just outside the corners of the boiler, whose radius at this height
    // is 2.12. The copies are spread round a circle first and squashed by 0.82 afterwards, as the
    // boiler is; in the other order they would leave its surface.
    const Mesh rivets = Spot({0.13f, 0.13f}, 5)
                            .Paint(kYellow)
                            .Rotate({-4, 0, 0})
                            .Move({0, 4.15f, 2.14f})
                            .Around(12)
                            .Scale({1, 1, 0.82f});
    // After the rim at 1.22 the profile turns back down to the centre at 1, which makes a hollow
    // mouth with an orange floor 0.22 deep.
    const Mesh chimney = BandedLathe({{0.8f, 0},
                                      {0.42f, 0.3f, kRed},
                                      {0.4f, 0.85f, kIron},
                                      {0.62f, 1.2f, kYellow},
                                      {0.45f, 1.22f, kYellow},
                                      {0, 1, kOrange}},
                                     8);
    const Mesh skull = RoundedBox({2.3f, 1.7f, 1.9f}, 0.5f).Coat(kBrightTin);
    const Mesh jaw = RoundedBox({2.6f, 0.8f, 1.6f}, 0.25f).Coat(kIron).Move({0, -0.6f, 0.45f});
    const Mesh face =
        Scowl(1.9f, kRed).Move({0, 0.24f, 0.97f}) + Teeth({1.8f, 0.46f}, -0.08f, 6).Move({0, -0.55f, 1.27f});
    const Mesh horns = Tube({{0.8f, 0, 0}, {1.45f, 0.25f, 0.1f}, {1.65f, 0.8f, 0.2f}, {1.45f, 1.35f, 0.3f}},
                            {0.4f, 0.36f, 0.22f, 0}, 5)
                           .Gradient(kGold, kCream)
                           .Mirrored();
    const Mesh fist =
        RoundedBox({1.5f, 1.5f, 1.6f}, 0.42f).Coat(kBrightTin) +
        Cone(0.22f, 0.45f, 5).Paint(kYellow).Aim(kForward).Row(3, {0.42f, 0, 0}).Move({0, -0.15f, 0.76f}) +
        Lathe({{0.85f, 0.5f}, {0.72f, 1.2f}, {0, 1.3f}}, 7).Coat(kRed);
    const Mesh pauldron = Dome({1.05f, 0.9f, 1.05f}, 8).Coat(kBrightTin) + Bolt(0.34f, kYellow).Move({0, 0.8f, 0});
    WindUp::Part arm = Arm({2.2f, 4.4f, 0}, {3, 1.9f, 0.4f}, 0.42f, fist.Rotate({-10, 0, 6}));
    arm.mesh += pauldron.Rotate({0, 0, -32}).Move({2.3f, 4.3f, 0});
    return Assemble("robot_large",
                    {.body = {{0, 1.5f, 0}, boiler + door.Rotate({6, 0, 0}).Move({0, 3.05f, 1.62f}) + rivets},
                     .head = {{0, 5, 0.2f}, (skull + jaw + face).Rotate({-6, 0, 0}).Move({0, 5.75f, 0.35f})},
                     .hat = {{0, 6.2f, 0.2f}, horns.Move({0, 6.15f, 0.3f}) + chimney.Move({0, 6.6f, 0.2f})},
                     .arm = arm,
                     .leg = Leg({1, 1.5f, 0}, 0.82f, kBrightTin),
                     .key = {{0, 4.5f, -1.5f}, WindUpKey(3.4f, 0.9f, 8)},
                     .gunMount = {0, 3.1f, 2},
                     .strideSeconds = 0.95f});
}

} // namespace

std::vector<Model> Robots() {
    return {Small(), Gunner(), Thrower(), Medium(), Large()};
}

} // namespace art
