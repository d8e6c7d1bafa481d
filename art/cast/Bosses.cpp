/*
 * Builds the three villains as wind-up figures out of simple solids. A builder takes the defaults
 * that all three share, fills in body, head, hat, arm and leg in its own colours, and hands the
 * set to Assemble under the model's name. Bodies and limbs are modelled where they stand in the
 * figure, while heads and hats are modelled round the origin and get their lean and height from
 * one shared step. The arm and the leg are modelled for the +x side alone.
 */
#include "cast/Bosses.h"

#include "cast/Details.h"
#include "cast/WindUp.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kFaceTin = Hex(0xC4D4EE);
constexpr Color kPlum = Hex(0x3A2658);
constexpr float kStrideSeconds = 1;

// The villains share their build, so that one gun and one hit box suit all three.
const Vec3 kHips{0, 1.7f, 0};
// The joint on which the head turns. The head's own middle, kHeadCenter, lies 1.15 higher, so
// moving one without the other changes how widely the head swings.
const Vec3 kNeck{0, 4.7f, 0.1f};
const Vec3 kHeadCenter{0, 5.85f, 0.25f};
const Vec3 kShoulder{1.95f, 4.15f, 0};
const Vec3 kWrist{3, 2.35f, 0.4f};

/// Leans a head, modelled round the origin, back towards the camera above and sets it on the shoulders.
Mesh OnShoulders(const Mesh& part) {
    // The lean has to come before the move: it then turns the part about the middle of the head,
    // not about the figure's origin far below.
    return part.Rotate({-10, 0, 0}).Move(kHeadCenter);
}

WindUp::Part Hat(const Mesh& hat) {
    // A hat gets the same lean and move as the head, so it is modelled in the head's coordinates
    // and keeps its fit. Its joint lies one unit above the middle of the head, at (0, 6.85, 0.25).
    return {kHeadCenter + kUp, OnShoulders(hat)};
}

Mesh Skull(float squareness) {
    const Mesh skull = Pillow({1.6f, 1.35f, 1.35f}, squareness, 16).Coat(kFaceTin);
    // The gold caps start at x 1.55, just inside the skull's 1.6, so that no gap shows where they
    // join it.
    return skull + Lathe({{0.45f, -0.2f}, {0.42f, 0.22f}, {0, 0.3f}}, 8)
                       .Paint(kGold)
                       .Aim(kRight)
                       .Move({1.55f, -0.05f, 0})
                       .Mirrored();
}

/// Eyes narrowed by lids that slope down to the nose.
Mesh VillainEyes(Color iris, Color lids) {
    const Vec2 center{0.62f, 0.22f};
    // The gaze is a share of the radii: -0.15 * 0.42 shifts the iris 0.063 towards the nose.
    // EyePair mirrors the eye, so both irises turn inwards.
    const Mesh eyes = EyePair({.radii = {0.42f, 0.42f},
                               .iris = iris,
                               .white = Hex(0xFFEB80),
                               .irisShare = 0.56f,
                               .gaze = {-0.15f, -0.12f},
                               .sides = 12},
                              center);
    // The polygon closes the arc with a straight edge, which is the rim of the lid. It runs from
    // about (0.32, 0.40) at 50 degrees to (-0.50, 0.07) at 172, and thus falls towards the nose.
    // EyePair has made both eyes already, so only the lid still needs its mirror image.
    const Mesh lid = Polygon(Arc({0.5f, 0.52f}, 50, 172, 5)).Paint(lids).Move({center, 0.17f});
    return eyes + lid.Mirrored();
}

Mesh Brows(float thickness, Color color) {
    // The stroke climbs from y 0.3 beside the nose to 0.86 at the temple, which makes the frown.
    // Its z shrinks a little on the way out.
    return Stroke({{0.1f, 0.3f, 0.2f}, {0.7f, 0.66f, 0.2f}, {1.3f, 0.86f, 0.15f}}, thickness).Paint(color).Mirrored();
}

WindUp::Part Arm(Color sleeve, Color cuff, Color glove) {
    // Starts 45% of the way from shoulder to wrist and pushes that point out, up and back to about
    // (2.72, 3.49, 0.03). Without the push the sleeve would be a straight tube.
    const Vec3 elbow = glm::mix(kShoulder, kWrist, 0.45f) + Vec3(0.3f, 0.15f, -0.15f);
    // Row centres its copies, so the fingers sit at x -0.36, 0 and 0.36. The single sphere at
    // -0.56 is the thumb, on the side of the body.
    const Mesh fingers = Ellipsoid({0.22f, 0.34f, 0.36f}, 8).Row(3, {0.36f, 0, 0}).Move({0, -0.4f, 0.16f}) +
                         Sphere(0.27f, 6).Move({-0.56f, 0, 0.22f});
    const Mesh hand = (Sphere(0.64f, 10) + fingers).Coat(glove) +
                      Lathe({{0.4f, 0.35f}, {0.66f, 0.45f}, {0.62f, 0.8f}, {0.3f, 0.85f}}).Paint(cuff);
    // The sleeve begins half a unit inside the shoulder, so that the body hides its open end when
    // the arm swings. The hand is turned while its wrist is still at the origin and only then
    // moved to the end of the sleeve.
    return {kShoulder,
            Tube(Spline({kShoulder - kRight * 0.5f, elbow, kWrist}, 2), {0.55f, 0.42f, 0.4f}, 7).Coat(sleeve) +
                hand.Rotate({-14, 0, 10}).Move(kWrist)};
}

WindUp::Part Leg(Color trousers, Color boot, Color trim) {
    // The shaft ends at y 2, which is 0.3 above the hip joint, so its top stays within the body.
    const Mesh shaft = BandedLathe(
        {{0.46f, 0.4f}, {0.52f, 0.95f, boot}, {0.62f, 1.2f, trim}, {0.45f, 1.22f, trim}, {0.66f, 2, trousers}}, 8);
    const Mesh foot = Dome({0.68f, 0.72f, 1.05f}, 10).Coat(boot).Move({0, 0.14f, 0}) +
                      Cylinder(1, 0.15f).Scale({0.72f, 1, 1.1f}).Paint(trim);
    // The foot first slides forward under the shaft, then the whole leg turns 14 degrees to point
    // its toes outwards, and only then does it move to its side. Turned after that move, it would
    // circle the middle of the figure.
    return {{0.9f, kHips.y, 0}, (shaft + foot.Move({0, 0, 0.35f})).Rotate({0, 14, 0}).Move({0.95f, 0, 0})};
}

/// What every villain has; each adds a body, a head, a hat and limbs of his own.
WindUp Villain() {
    return {.key = {{0, 4.6f, -1.3f}, WindUpKey(3.7f, 1.2f, 10)},
            .gunMount = {2.9f, 3.7f, 2.1f},
            .aims = true,
            .strideSeconds = kStrideSeconds};
}

Mesh RingmasterBody() {
    const Mesh belly = Ellipsoid({2.15f, 1.9f, 1.85f}, 16).Move({0, 3.15f, 0});
    // Cut removes the side its direction points to, so this keeps the front of the belly, from z
    // 0.9 onwards. The coat reaches forward to z 1.46, and the overlap of 0.56 closes the seam
    // between them.
    const Mesh waistcoat = belly.Cut({0, 0, 0.9f}, -kForward).Coat(kCream).PaintBeyond({0, 2.35f, 0}, -kUp, kPlum);
    const Vec3 opening{0, 0, 1.3f};
    // The 4% in width and depth lets the coat lie over the waistcoat. Height stays at 1 because
    // the belly has already been raised, and scaling would lift it further. The cut falls 0.16 in
    // front of the opening, so the yellow beyond the opening is left as a trim 0.16 deep. Coat
    // comes first, as it would cover that trim.
    const Mesh coat = belly.Scale({1.04f, 1, 1.04f})
                          .Coat(kRed)
                          .Cut(opening + kForward * 0.16f, kForward)
                          .PaintBeyond(opening, kForward, kYellow);
    // Two buttons, at y 2.775 and 3.325, become four by mirroring. Onto comes last to give them
    // the depth of the belly, so they need no z of their own.
    const Mesh buttons = Lens({0.17f, 0.17f}, 0.12f, 6)
                             .Paint(kGold)
                             .Row(2, {0, 0.55f, 0})
                             .Move({0.36f, 3.05f, 0})
                             .Mirrored()
                             .Onto(belly);
    // A Lens faces forward, so the 180 degrees turn the tails to the back. They are thin and open,
    // hence TwoSided.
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
    // Half of the moustache. It starts at x 0, so that the two mirrored halves meet under the
    // nose, and its last radius of 0 ends the curl in a point.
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
                                     {1.06f, 0.6f, kYellow},
                                     {1.3f, 1.95f, kRed},
                                     {1.2f, 2.05f, kRed},
                                     {0, 2.08f, Darker(kRed, 0.15f)}},
                                    16);
    const Mesh badge = Extrude(Star(5, 0.48f, 0.23f), 0.14f).Paint(kCream).Rotate({10, 0, 0}).Move({0, 1.25f, 1.2f});
    const Mesh cane =
        Rod({0, -1.5f, 0}, {0, 1.5f, 0}, 0.12f).Paint(kPlum) + Sphere(0.36f, 8).Coat(kYellow).Move({0, 1.7f, 0});

    WindUp parts = Villain();
    parts.body = {kHips, RingmasterBody()};
    // Only the flat face is laid onto the skull. The nose and the moustache have their depth built
    // in, about 1.5 and 1.42, and are added as they are.
    parts.head = {kNeck, OnShoulders(skull + face.Onto(skull, 0.04f) + nose + curl.Coat(kPlum).Mirrored())};
    // The hat is modelled with its brim at y 0, so the tilt turns it about the brim. Raised by
    // 1.02, it still reaches down over the top of the skull at 1.35.
    parts.hat = Hat((topHat + badge).Rotate({-10, 0, 9}).Move({-0.1f, 1.02f, -0.2f}));
    parts.arm = Arm(kRed, kYellow, kWhite);
    // The cane is modelled round its middle and tilted there, so the hand holds it near the
    // middle, 0.55 in front of the wrist.
    parts.heldInLeft = cane.Rotate({14, 0, -24}).Move(kWrist + Vec3(0.1f, -0.3f, 0.55f));
    parts.leg = Leg(kCream, kPlum, kYellow);
    return Assemble("boss_ringmaster", parts);
}

Mesh BanditBody() {
    const Mesh barrel = BandedLathe({{0.8f, 1.4f},
                                     {1.55f, 1.7f, kIron},
                                     {1.68f, 1.85f, kIron},
                                     {1.78f, 2.35f, kPlum},
                                     {2, 3.3f, kFaceTin},
                                     {1.95f, 4.2f, kFaceTin},
                                     {0.9f, 4.9f, kFaceTin}},
                                    14)
                            .Scale({1, 1, 0.85f});
    // Wider than the barrel at the same height, 2.12 against 2 at y 3.3, and slightly deeper in
    // scale, so the tin does not show through the leather. The slanting cut keeps the part beyond
    // x 0.8 at y 3 and beyond 0.95 at y 4, which opens the waistcoat towards the neck.
    const Mesh waistcoat = Lathe({{1.95f, 2.45f}, {2.12f, 3.3f}, {2.06f, 4.28f}, {1, 5}}, 14)
                               .Scale({1, 1, 0.87f})
                               .Coat(kLeather)
                               .Cut({0.8f, 3, 0}, {-1, 0.15f, 0});
    // Uses the direction of the cut from a point 0.18 further out, so the yellow hem is equally
    // wide all the way up. Changing one slant means changing both.
    const Mesh hem = waistcoat.PaintBeyond({0.98f, 3, 0}, {-1, 0.15f, 0}, kYellow);
    const Mesh buckle = Extrude(Oval({0.6f, 0.42f}, 10), 0.25f, 0.07f).Paint(kYellow) +
                        Polygon(Flash(0.6f)).Paint(kPlum).Move({0, 0, 0.15f});
    const Mesh cartridge = BandedLathe({{0.13f, 0}, {0.13f, 0.4f, kYellow}, {0, 0.58f, kCopper}}, 5);
    const Mesh pad =
        Dome({0.85f, 0.6f, 0.85f}, 8).Coat(kFaceTin) + Cone(0.25f, 0.6f, 5).Paint(kYellow).Move({0, 0.5f, 0});
    // Gathers what lies on the +x side, to be mirrored in one go. The cartridges step back 0.19
    // for every 0.28 outwards to follow the round belt. Barrel and buckle sit on the middle line
    // and stay out of it, or they would be there twice.
    const Mesh side = hem + cartridge.Row(3, {0.28f, 0, -0.19f}).Move({1.1f, 1.8f, 1.28f}) +
                      pad.Rotate({0, 0, -30}).Move({2, 4.25f, 0});
    return barrel + side.Mirrored() + buckle.Move({0, 2.08f, 1.52f});
}

/// Covers the face from the nose down and hangs to a point.
Mesh Bandana() {
    // Here u runs once round the head, with the seam at the back and the face at 0.5, and v runs
    // from the lower edge to the upper. The value front is 1 at the middle of the face and falls
    // to 0 at the sides, u 0.25 and 0.75. The lower edge thus hangs to -2.2 in front but only to
    // -1.05 elsewhere, and the upper edge rises from -0.42 to -0.22 over the nose.
    const Mesh cloth = Sheet(12, 4, [](float u, float v) {
        const Vec2 round = OnCircle(0.75f - u);
        const float front = glm::max(1 - 4 * glm::abs(u - 0.5f), 0.0f);
        const float girth = 1.58f + 0.2f * glm::sin(v * 2.2f);
        const float y = glm::mix(-1.05f - 1.15f * front, -0.42f + 0.2f * front, v);
        return Vec3(round.x * girth, y, round.y * (girth - 0.14f + 0.2f * front));
    });
    Mesh spots;
    // The spots are placed by x and y alone, and Onto finds their depth on the cloth.
    for (Vec2 at : {Vec2(0.3f, -0.7f), Vec2(0.98f, -0.72f), Vec2(0.62f, -1.15f), Vec2(0, -1.2f), Vec2(0.22f, -1.65f)}) {
        spots += Spot({0.12f, 0.12f}, 6).Paint(kCream).Move({at, 0});
    }
    // One tapered end, used twice in different directions for the two tips of the knot. It sits on
    // the -x side only and is therefore not mirrored.
    const Mesh knot = Lathe({{0.1f, 0}, {0.32f, 0.55f}, {0, 1}}, 5, 90).Paint(kRed);
    return cloth.Coat(kRed) + spots.Mirrored().Onto(cloth, 0.04f) +
           (knot.Aim({-1, 0.3f, 0}) + knot.Aim({-1, -0.6f, 0.2f})).Move({-1.6f, -0.7f, -0.2f});
}

Mesh CowboyHat() {
    constexpr Color kFelt = Hex(0xB9763C);
    // The last band drops from y 1.8 to 1.5 on the axis, which makes the dent in the crown.
    const Mesh hat = BandedLathe({{0.9f, 0},
                                  {1.8f, 0, kLeather},
                                  {2.5f, 0.02f, kLeather},
                                  {2.5f, 0.18f, kCream},
                                  {1.9f, 0.2f, kFelt},
                                  {1.25f, 0.2f, kFelt},
                                  {1.2f, 0.6f, kRed},
                                  {1.02f, 1.55f, kFelt},
                                  {0.7f, 1.8f, kFelt},
                                  {0, 1.5f, kLeather}},
                                 16, 75);
    // The fourth power bends the brim and spares the crown: at x 2.5 it lifts by 0.86, at x 1.25
    // by only 0.05. An even power lifts both sides alike. The star is added after the bend and
    // keeps its shape.
    const auto curlBrim = [](Vec3 point) {
        return Vec3(point.x, point.y + 0.022f * glm::pow(point.x, 4.0f), point.z * 0.88f);
    };
    return hat.Deform(curlBrim) +
           Extrude(Star(5, 0.46f, 0.22f), 0.14f).Paint(kYellow).Rotate({-10, 0, 0}).Move({0, 1, 1.03f});
}

Mesh Dynamite() {
    // Multiplying tints the whole stick red and leaves the band dark, where painting would cover
    // the band.
    const Mesh stick = Cylinder(0.24f, 1.7f, 6).PaintBand(kUp, 1.1f, 1.35f, kInk).Edit([](Vertex& vertex) {
        vertex.color = vertex.color * kRed;
    });
    const Mesh fuse = Tube({{0, 1.7f, 0}, {0.05f, 2, 0}, {0.3f, 2.2f, 0}}, {0.05f}, 3).Paint(kCream);
    // Each stick must leave the axis before Around copies it. At 0.24 from the axis the three
    // centres are 0.42 apart, less than the 0.48 of a stick's width, so the bundle holds together
    // without gaps.
    return stick.Move({0.24f, 0, 0}).Around(3) + fuse + Sphere(0.18f, 5).Paint(kLamp).Glow().Move({0.33f, 2.24f, 0});
}

Model Bandit() {
    const Mesh skull = Skull(0.4f).PaintBand(kUp, -0.5f, 0.8f, kPlum);
    const Mesh face = VillainEyes(kOrange, kPlum) + Brows(0.32f, kChrome);

    WindUp parts = Villain();
    parts.body = {kHips, BanditBody()};
    // The bandana is shaped round the head already, so unlike the flat face it is not laid onto
    // the skull.
    parts.head = {kNeck, OnShoulders(skull + face.Onto(skull, 0.04f) + Bandana())};
    parts.hat = Hat(CowboyHat().Rotate({-12, 0, -6}).Move({0, 0.95f, -0.12f}));
    parts.arm = Arm(kTin, kYellow, kLeather);
    parts.heldInLeft = Dynamite().Rotate({20, 0, -30}).Move(kWrist + Vec3(-0.1f, -0.7f, 0.55f));
    parts.leg = Leg(kIron, kLeather, kYellow);
    return Assemble("boss_bandit", parts);
}

Mesh ClockFace() {
    const Mesh bezel =
        BandedLathe({{1.5f, -0.9f}, {1.58f, 0.1f, kGold}, {1.45f, 0.24f, kYellow}, {1.28f, 0.1f, kYellow}}, 16, 80)
            .Rotate({90, 0, 0});
    // Dial, marks, hands and hub lie at z 0.1, 0.13, 0.16 and 0.19. The steps keep the flat layers
    // from flickering through one another.
    const Mesh dial = Polygon(Circle(1.3f, 16)).Gradient(Hex(0xFFD98A), kCream).Glow().Move({0, 0, 0.1f});
    const Mesh marks = Polygon(Rectangle({0.1f, 0.24f})).Paint(kPlum).Move({0, 1.05f, 0.13f}).Around(12, kForward);
    const Mesh hand =
        Polygon(Symmetric({{0, -0.2f}, {0.07f, 0}, {0.06f, 0.55f}, {0.18f, 0.58f}, {0, 0.95f}})).Move({0, 0, 0.16f});
    // The long red hand points 58 degrees to the left of twelve and the short one 55 to the right,
    // so the clock shows about ten to two. The short hand is scaled while it still points up, as
    // scaling after the turn would skew it.
    return bezel + dial + marks + hand.Paint(kRed).Rotate({0, 0, 58}) +
           hand.Scale({1.2f, 0.72f, 1}).Paint(kPlum).Rotate({0, 0, -55}) +
           Spot({0.16f, 0.16f}).Paint(kGold).Move({0, 0, 0.19f});
}

Mesh ClockmakerBody() {
    const Mesh coat = BandedLathe({{2.2f, 1.3f},
                                   {2.12f, 1.55f, kYellow},
                                   {1.95f, 2.3f, kViolet},
                                   {2.05f, 3.4f, kViolet},
                                   {1.75f, 4.4f, kViolet},
                                   {0.8f, 4.9f, kRed}},
                                  14)
                          .Scale({1, 1, 0.78f});
    // The turn lays the cog flat, like a shoulder pad, with the dome on top.
    const Mesh cog = Extrude(Gear(7, 0.95f, 0.7f), 0.4f).Coat(kCopper).Rotate({90, 0, 0}) +
                     Dome({0.42f, 0.5f, 0.42f}, 6).Paint(kYellow);
    // At y 3 the coat is about 1.57 deep, so a clock at z 1.6 stands just proud of it, and the
    // deep back of its bezel disappears inside.
    return coat + ClockFace().Rotate({-10, 0, 0}).Move({0, 3, 1.6f}) +
           cog.Rotate({0, 0, -28}).Move({2.05f, 4.6f, 0}).Mirrored();
}

Model Clockmaker() {
    const Mesh skull = Skull(0.2f);
    const Mesh face = VillainEyes(kGreen, kTin) + Brows(0.4f, kWhite) +
                      Teeth({1.6f, 0.46f}, 0.3f, 7).Rotate({0, 0, -6}).Move({0, -0.8f, 0.03f});
    const Mesh loupe =
        Lathe({{0.6f, -0.4f}, {0.66f, 0.26f}, {0.52f, 0.3f}, {0.5f, 0}}, 12, 80).Coat(kYellow).Rotate({90, 0, 0});
    // Lies over the -x eye and hides it. With radii of 0.5, enlarged by 1.15 below, it outgrows
    // the 0.42 of the ordinary eye. Eye adds no highlight, so it gets a spot of its own.
    const Mesh magnified =
        Eye({.radii = {0.5f, 0.5f}, .iris = kGreen, .white = Hex(0xD2FBFF), .sides = 12}).Move({0, 0, 0.12f}) +
        Spot({0.11f, 0.11f}).Glow().Move({0.08f, 0.16f, 0.33f});
    const Mesh nose = Tube({{0, -0.08f, 1.2f}, {0, -0.14f, 1.7f}, {0, -0.4f, 2.15f}}, {0.24f, 0.2f, 0}).Coat(kRed);
    Mesh hair;
    // Two steps give three directions, -24, -2 and 20 degrees, and mirroring makes six tufts. They
    // start 1.2 from the middle, inside the skull, so their roots are covered.
    for (Vec2 way : Arc({1, 1}, -24, 20, 2)) {
        hair += Lathe({{0.3f, 0}, {0.48f, 0.55f}, {0, 1.6f}}, 5, 90)
                    .Gradient(Hex(0xB9B4E6), kWhite)
                    .Aim({way, -0.15f})
                    .Move({way * 1.2f, -0.3f});
    }
    const auto cog = [](float radius, Color color) {
        const Mesh hub = Spot(Vec2(radius * 0.32f)).Paint(kPlum).Move({0, 0, 0.2f});
        return Extrude(Gear(8, radius, radius * 0.74f), 0.36f).Coat(color) + hub;
    };
    const Mesh aerial = Rod({0, 1.2f, 0}, {0, 2.5f, 0}, 0.09f, 4).Paint(kIron) +
                        Sphere(0.28f, 8).Gradient(kRed, kOrange).Glow().Move({0, 2.6f, 0});

    WindUp parts = Villain();
    parts.body = {kHips, ClockmakerBody()};
    // Hair is mirrored before the loupe joins it, since the loupe belongs to one eye only.
    parts.head = {kNeck,
                  OnShoulders(skull + face.Onto(skull, 0.04f) + nose + hair.Mirrored() +
                              (loupe + magnified).Scale(1.15f).Rotate({0, -10, 0}).Move({-0.68f, 0.28f, 1.45f}))};
    parts.hat = Hat(cog(1, kYellow).Move({1.05f, 1.75f, 0}) + cog(0.8f, kOrange).Move({-1, 1.65f, 0}) + aerial);
    parts.arm = Arm(kViolet, kYellow, kRed);
    parts.leg = Leg(kIron, kPlum, kCopper);
    return Assemble("boss_clockmaker", parts);
}

} // namespace

std::vector<Model> Bosses() {
    // Builds the models anew on every call.
    return {Ringmaster(), Bandit(), Clockmaker()};
}

} // namespace art
