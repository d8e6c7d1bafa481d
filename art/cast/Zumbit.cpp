/*
 * Models a buggy with a face out of simple shapes and gives it an idle and a driving clip. The
 * mesh functions mostly build their piece where it belongs on the car, and paired pieces are built
 * on the right and then mirrored. Zumbit merges the fixed pieces into the body's bone, gives the
 * moving ones bones of their own and stores the numbers in a Rig, which Idle and Drive use to pose
 * them. The wheels hang from the root, so they stay on the ground while the chassis bounces.
 */
#include "cast/Zumbit.h"

#include "cast/Details.h"

namespace art {
namespace {

using namespace palette;

// Lamp pods, eyes and the pivot of the eyes all use this height and depth, so the face moves as
// one.
constexpr float kEyeHeight = 1.9f;
constexpr float kEyeDepth = 2.26f;
// An axle's height is also its wheel's radius, which is what sets the wheels on the ground at y =
// 0.
const Vec3 kFrontAxle{1.28f, 0.68f, 1.35f};
const Vec3 kRearAxle{1.24f, 0.86f, -1.25f};

struct Rig {
    int chassis, body, eyes, spoiler, exhausts, flames, aerial;
    std::vector<int> wheels;
};

/// A right-hand wheel round the origin.
Mesh Wheel(float radius, float width) {
    constexpr int kSides = 12;
    const Color wall = Lighter(kRubber, 0.08f);
    const Mesh tyre = BandedLathe({{0, -0.4f},
                                   {0.78f, -0.5f, kRubber},
                                   {0.95f, -0.3f, kRubber},
                                   {0.95f, 0.3f, kRubber},
                                   {0.8f, 0.5f, wall},
                                   {0.56f, 0.48f, wall},
                                   {0.46f, 0.34f, kYellow},
                                   {0, 0.4f, kGold}},
                                  kSides);
    // The lug is built lying on the tread, without the underside that nobody sees, then turned to
    // face +z just outside the tread's 0.95. There is one for every two sides of the tyre.
    const Mesh lug = Box({0.34f, 0.12f, 0.8f}).Taper(0.8f).WithoutFacing(-kUp).Paint(Lighter(kRubber, 0.12f));
    const Mesh hub = Cone(0.24f, 0.2f, 5).Paint(kChrome).Move({0, 0.38f, 0});
    // The profile is one unit wide along y, from -0.5 to 0.5, so `width` is the tyre's real width.
    // Aim comes last and turns the hub's side outwards.
    return (tyre + lug.Rotate({90, 0, 0}).Move({0, 0, 0.96f}).Around(kSides / 2) + hub)
        .Scale({radius, width, radius})
        .Aim(kRight);
}

Mesh Mudguard(Vec3 axle, float width, float fromDegrees, float toDegrees) {
    // The tube is 0.14 thick from its middle, so its inner edge just meets the wheel's radius:
    // 0.68 + 0.14 - 0.14 in front.
    const float radius = axle.y + 0.14f;
    const Outline arch = Arc(Vec2(radius), fromDegrees, toDegrees, 6);
    Path path = PathOf(arch);
    // An extra point 6 degrees beyond either end, with radius 0, closes the tube in a taper. The
    // radii are sized only after both are in, one for each point of the path.
    path.insert(path.begin(), Vec3(OnCircle((fromDegrees - 6) / 360) * radius, 0));
    path.emplace_back(OnCircle((toDegrees + 6) / 360) * radius, 0);
    std::vector<float> radii(path.size(), 0.14f);
    radii.front() = radii.back() = 0;
    return Tube(path, radii, 6)
        .Scale({1, 1, width / 0.26f})
        .Rotate({0, -90, 0})
        .Coat(kYellow)
        .Move(axle - kRight * 0.04f);
}

Mesh RacingStripe(const Mesh& panel) {
    // The spoiler's band has the same limits; change them together to keep the stripes in line.
    return panel.Coat(kBlue).PaintBand(kRight, -0.22f, 0.22f, kYellow);
}

Mesh Hull() {
    return Pillow({1.2f, 0.7f, 2.2f}, 0.62f, 20).Move({0, 1.24f, 0.05f});
}

/// The stripe stops short of his face.
Mesh Bodywork(const Mesh& hull) {
    const Vec3 brow{0, 0, 1.55f};
    // Both halves are cut at the same plane, striped behind it and plain in front, so they meet
    // without overlapping.
    return (RacingStripe(hull).Cut(brow, kForward) + hull.Coat(kBlue).Cut(brow, -kForward)).WithoutFacing(-kUp);
}

Mesh Cab() {
    const Mesh glass =
        Pillow({0.98f, 0.85f, 1.12f}, 0.5f, 12).Cut({}, -kUp).Gradient(Hex(0x56B4F5), Hex(0xE6FCFF)).Glow();
    const Mesh roof = RacingStripe(Pillow({0.94f, 0.26f, 1.0f}, 0.4f, 12)).Move({0, 0.72f, 0});
    const Mesh pillars = Rod({0.84f, -0.1f, 0.9f}, {0.72f, 0.74f, 0.7f}, 0.11f, 5) +
                         Rod({0.84f, -0.1f, -0.9f}, {0.72f, 0.74f, -0.7f}, 0.14f, 5);
    return (glass + roof + pillars.Paint(kBlue).Mirrored()).Move({0, 1.8f, -0.3f});
}

Mesh Headlamps() {
    const Mesh pod = BandedLathe({{0, -0.85f},
                                  {0.4f, -0.55f, kBlue},
                                  {0.54f, -0.08f, kBlue},
                                  {0.55f, 0.04f, kGold},
                                  {0.44f, 0.08f, kYellow},
                                  {0, 0.04f, kYellow}},
                                 14);
    // The pod's foremost ring, at 0.08, ends up at 2.26 - 0.09 + 0.08 = 2.25, just behind the
    // eyes. The 0.6 has to match the spacing given to EyePair.
    return pod.Rotate({90, 0, 0}).Move({0.6f, kEyeHeight, kEyeDepth - 0.09f}).Mirrored();
}

Mesh Front(const Mesh& hull) {
    const Mesh mouth = Laugh({1.45f, 0.52f}).Move({0, 1.1f, 0});

    // Seven radii for seven points: four knots make three stretches of two steps, plus the end.
    const Mesh bumper =
        Tube(Spline({{-1.15f, 0.7f, 1.95f}, {-0.75f, 0.6f, 2.25f}, {0.75f, 0.6f, 2.25f}, {1.15f, 0.7f, 1.95f}}, 2),
             {0, 0.17f, 0.17f, 0.17f, 0.17f, 0.17f, 0});
    return mouth.Onto(hull, 0.05f) + bumper.Coat(kChrome) + Headlamps();
}

Mesh Rear() {
    const Mesh lamp = Lathe({{0.27f, -0.3f}, {0.31f, 0.04f}, {0.22f, 0.06f}}).Paint(kChrome).Rotate({90, 0, 0}) +
                      Spot({0.24f, 0.24f}, 10)
                          .Paint([](Vec3 point) { return Mix(Hex(0xF01428), Hex(0xFF9A70), point.z * 26); })
                          .Move({0, 0, 0.06f})
                          .Glow();
    const Mesh plate = Extrude(RoundedRectangle({0.66f, 0.48f}, 0.1f, 1), 0.1f).Paint(kCream);

    return lamp.Rotate({-12, 180, 0}).Move({0.72f, 1.42f, -2.14f}).Mirrored() +
           (plate + Polygon(Flash(0.4f)).Paint(kNavy).Move({0, 0, -0.07f}).InsideOut())
               .Rotate({10, 0, 0})
               .Move({0, 1.25f, -2.19f});
}

Mesh Spoiler() {
    const Mesh wing = RoundedBox({2.5f, 0.2f, 0.72f}, 0.09f)
                          .Paint(kYellow)
                          .PaintBand(kRight, -0.22f, 0.22f, kWhite)
                          .Rotate({4, 0, 0});
    const Mesh fin = Extrude({{-0.42f, -0.14f}, {0.36f, -0.2f}, {0.3f, 0.08f}, {-0.46f, 0.34f}}, 0.12f)
                         .Paint(kBlue)
                         .Rotate({0, -90, 0});
    const Mesh strut = Rod({0.6f, -0.85f, 0.3f}, {0.6f, 0, 0}, 0.09f, 4).Paint(kNavy);
    return (wing + (fin.Move({1.27f, 0, 0}) + strut).Mirrored()).Move({0, 2.5f, -1.9f});
}

/// Places something that points along +y at the mouth of each exhaust pipe.
Mesh OnExhausts(const Mesh& part) {
    // Pipes and flames both pass through here, so a flame always lines up with its pipe.
    return part.Aim({0.08f, 0.22f, -1}).Move({0.5f, 0.8f, -2.48f}).Mirrored();
}

Mesh Exhausts() {
    return OnExhausts(BandedLathe(
        {{0.14f, -0.7f}, {0.17f, -0.25f, kTin}, {0.26f, 0, kChrome}, {0.18f, 0, kChrome}, {0, -0.15f, kInk}}, 8));
}

Mesh Flames() {
    return OnExhausts(Lathe({{0.1f, -0.1f}, {0.18f, 0.14f}, {0, 0.65f}}, 5).Gradient(kWhite, Hex(0x2FB8FF)).Glow());
}

Mesh Aerial(Vec3 foot) {
    const Mesh flag = Polygon({{0, 1.5f}, {0, 1.05f}, {-0.75f, 1.3f}}).Paint(kYellow).TwoSided().Rotate({0, -140, 0});
    return (Rod({}, {0, 1.55f, 0}, 0.04f, 3).Paint(kChrome) + flag).Move(foot);
}

void Idle(const Rig& rig, Pose& pose, float phase) {
    pose.Move(rig.chassis, {0, 0.035f * Wave(4 * phase), 0});
    pose.Stretch(rig.body, 0.018f * Wave(4 * phase - 0.15f));
    pose.Turn(rig.body, {0, 0, 1.2f * Wave(2 * phase)});
    // A blink: the eyes flatten about their own height between 0.96 and 1.2 s of the 2.4 s loop.
    pose.Scale(rig.eyes, {1, Keyed(phase, {{0.4f, 1}, {0.45f, 0.08f}, {0.5f, 1}}), 1});
    pose.Move(rig.exhausts, {0, 0.025f * Wave(8 * phase), 0});
    // Hides the flames by shrinking them towards their pivot near the pipes. A scale of exactly 0
    // could not be inverted, and x stays 1 because both flames share this bone.
    pose.Scale(rig.flames, {1, 0.01f, 0.01f});
    pose.Turn(rig.aerial, {4 * Wave(4 * phase - 0.3f), 0, 4 * Wave(2 * phase - 0.2f)});
}

void Drive(const Rig& rig, Pose& pose, float phase) {
    // Phase is multiplied by whole numbers throughout, so each wave ends the loop where it began.
    pose.Move(rig.chassis, {0, 0.13f * Hop(2 * phase), 0});
    pose.Stretch(rig.body, 0.035f * Wave(2 * phase - 0.2f));
    pose.Turn(rig.body, {1.6f * Wave(2 * phase + 0.1f) - 1.5f, 0, 2 * Wave(phase)});
    pose.Turn(rig.spoiler, {6 * Wave(2 * phase - 0.35f), 0, 0});
    pose.Move(rig.exhausts, {0, 0.04f * Wave(4 * phase), 0});
    pose.Scale(rig.flames, {1, 1, 1 + 0.4f * Wave(5 * phase)});
    pose.Turn(rig.aerial, {10 * Wave(2 * phase - 0.35f) - 16, 18 * Wave(3 * phase), 6 * Wave(phase - 0.2f)});
    for (int wheel : rig.wheels) pose.Turn(wheel, {360 * phase, 0, 0});
}

} // namespace

Model Zumbit() {
    Model model("zumbit");
    const Mesh hull = Hull();
    const Mesh guards = Mudguard(kFrontAxle, 0.62f, 40, 165) + Mudguard(kRearAxle, 0.72f, 15, 118);
    const Mesh eyes =
        EyePair({.radii = {0.4f, 0.41f}, .iris = Hex(0x23B4F0), .white = Hex(0xFFFBE0), .irisShare = 0.74f},
                {0.6f, kEyeHeight});
    const Vec3 aerialFoot{0.92f, 1.75f, -1.45f};

    Rig rig;
    rig.chassis = model.AddBone("Chassis", Model::kRoot, {0, 0.7f, 0});
    rig.body = model.AddBone("Body", rig.chassis, {0, 0.7f, 0},
                             Bodywork(hull) + Cab() + Front(hull) + Rear() + guards.Mirrored());
    // The pivot lies in the middle of the eyes' height, so a blink closes from above and below
    // alike.
    rig.eyes = model.AddBone("Eyes", rig.body, {0, kEyeHeight, kEyeDepth}, eyes.Move({0, 0, kEyeDepth}));
    // The pivot is close to the feet of the struts, at y 2.5 - 0.85 = 1.65 and z -1.9 + 0.3 =
    // -1.6, so the spoiler rocks on them.
    rig.spoiler = model.AddBone("Spoiler", rig.body, {0, 1.7f, -1.55f}, Spoiler());
    rig.exhausts = model.AddBone("Exhausts", rig.body, {0, 0.7f, -1.9f}, Exhausts());
    rig.flames = model.AddBone("Flames", rig.exhausts, {0, 0.78f, -2.4f}, Flames());
    rig.aerial = model.AddBone("Aerial", rig.body, aerialFoot, Aerial(aerialFoot));
    // Done before the wheels are added, so the shading is worked out without them.
    model.skin = model.skin.Occluded({.reach = 0.7f, .strength = 0.5f});

    const auto addAxle = [&](const std::string& name, Vec3 axle, float width) {
        const Mesh wheel = Wheel(axle.y, width).Move(axle);
        rig.wheels.push_back(model.AddBone(name + "L", Model::kRoot, axle * Vec3(-1, 1, 1), wheel.Reflected()));
        rig.wheels.push_back(model.AddBone(name + "R", Model::kRoot, axle, wheel));
    };
    addAxle("WheelF", kFrontAxle, 0.62f);
    addAxle("WheelR", kRearAxle, 0.78f);
    model.AddMarker("GunMount", rig.chassis, {0, 2.72f, -0.2f});

    // The clips hold `rig` by reference, so they may run only while this function does.
    model.AddClip("idle", 2.4f, [&](Pose& pose, float phase) { Idle(rig, pose, phase); });
    model.AddClip("drive", 0.56f, [&](Pose& pose, float phase) { Drive(rig, pose, phase); });
    return model;
}

} // namespace art
