/*
 * Builds Tavro as a jointed model. Mesh helpers shape his parts; those of the head are centred on
 * the origin until they are moved to kHeadCenter, while the torso and boots are modelled at their
 * final height. Tavro() makes the skull once, and face, brows and nose are projected onto that
 * same mesh. Bones are added from the hips outwards, because a child needs its parent's index, and
 * the indices are collected in a TavroRig. The clips come last, since they read the finished rig
 * and model.
 */
#include "cast/Tavro.h"

#include "cast/Details.h"
#include "cast/TavroRig.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kSkin = Hex(0xFFD2AA);
constexpr Color kBlush = Hex(0xFF9078);
constexpr Color kHair = Hex(0x7A3C1C);
constexpr Color kHairTip = Hex(0xD07E38);
constexpr Color kScarf = Hex(0xF5362E);

/// The head's parts are modelled round this point.
const Vec3 kHeadCenter{0, 3.68f, 0.05f};
constexpr float kEyeHeight = -0.08f;
constexpr float kMouthHeight = -0.58f;

Mesh Skull() {
    // The factors grow as y falls, so the cheeks widen and the crown narrows: x is scaled by about
    // 1.07 at y -0.97 and by 0.93 at 0.97.
    const auto fullCheeks = [](Vec3 point) { return point * Vec3(1 - 0.07f * point.y, 1, 1 - 0.05f * point.y); };
    return Pillow({1.06f, 0.97f, 0.95f}, 0.24f, 20).Deform(fullCheeks).Paint([](Vec3 point) {
        // Taking the absolute x lets one centre serve both cheeks. The ratio is 0 there, which
        // gives pure blush, and reaches 1, plain skin, at a distance of 0.36.
        const float fromCheek = glm::distance(Vec3(glm::abs(point.x), point.y, point.z), {0.72f, -0.42f, 0.72f});
        return Mix(kBlush, kSkin, fromCheek / 0.36f);
    });
}

/// A flat lock on the unit ball that sweeps from one direction to another and flicks up by `lift` at its tip.
Mesh Lock(Vec3 from, Vec3 to, float width, float lift) {
    constexpr float kFlatness = 0.62f;
    Path path;
    for (float t : {0.0f, 0.3f, 0.58f, 0.82f, 1.0f}) {
        const Vec3 direction = glm::normalize(glm::mix(glm::normalize(from), glm::normalize(to), t));
        // The Deform below keeps 0.62 of a point's height above the ball, so the lift is divided
        // by that first. A lift of 0.52 puts the tip at 1.84, which flattens to 1.52 as asked.
        // Squaring t keeps the root close to the scalp.
        path.push_back(direction * (1 + lift / kFlatness * t * t));
    }
    return Tube(path, {width * 0.2f, width * 0.8f, width, width * 0.6f, 0}, 5)
        .Gradient(kHair, kHairTip, path.back() - path.front())
        .Deform([](Vec3 point) { return glm::mix(glm::normalize(point), point, kFlatness); });
}

/// Fits hair that was combed on the unit ball to his head.
Mesh OnScalp(const Mesh& hair) {
    // The factors are slightly larger than the skull's radii, so the hair lies outside it. Hair
    // and Quiff share this fit, which keeps the quiff in place although it has its own bone.
    return hair.Scale({1.16f, 1.05f, 1.08f}).Move({0, 0.07f, -0.06f});
}

/// The crown faces the play camera, so its locks swirl outwards into a spiky outline.
/// The crown faces the play camera, so its locks sweep up and outwards into a spiky outline.
Mesh Hair() {
    // The cut takes away the part of the cap that looks down and forward, which frees the face.
    const Mesh cap = Pillow(Vec3(1.02f), 0.12f, 14).Cut({0, -0.15f, 0}, {0, -1, 0.85f}).Paint(kHair);
    const Mesh top = Lock({0.1f, 0.6f, -0.8f}, {0.62f, 0.85f, 0.1f}, 0.36f, 0.52f) +
                     Lock({-0.05f, 0.6f, -0.8f}, {-0.72f, 0.8f, 0.02f}, 0.36f, 0.46f) +
                     Lock({0.1f, 0.45f, -0.9f}, {0.85f, 0.55f, -0.25f}, 0.33f, 0.3f) +
                     Lock({-0.1f, 0.45f, -0.9f}, {-0.92f, 0.42f, -0.3f}, 0.33f, 0.48f) +
                     Lock({0.05f, 0.3f, -1}, {0.3f, 0.9f, -0.5f}, 0.34f, 0.55f) +
                     Lock({-0.05f, 0.25f, -1}, {-0.45f, 0.68f, -0.65f}, 0.3f, 0.45f);
    const Mesh nape = Lock({0, 0, -1}, {0, -0.8f, -0.7f}, 0.28f, 0.12f);
    // The turned copy of the nape lock lies on the +x side, and mirroring `side` adds its partner,
    // so three locks cover the neck.
    const Mesh side = nape.Rotate({0, -34, 0}) + Lock({1, 0.45f, 0.3f}, {1, -0.3f, 0.4f}, 0.17f, 0.02f) +
                      Lock({1, 0.2f, -0.3f}, {1, -0.35f, -0.55f}, 0.24f, 0.2f);
    const Mesh fringe = Lock({0.05f, 0.85f, 0.55f}, {-0.04f, 0.3f, 1}, 0.17f, 0.02f);
    return OnScalp(cap + top + fringe + nape + side.Mirrored());
}

Mesh Quiff() {
    return OnScalp(Lock({0.1f, 0.8f, -0.7f}, {-0.2f, 1, 0.25f}, 0.4f, 0.62f) +
                   Lock({0.1f, 1, -0.3f}, {0.28f, 1, 0.35f}, 0.28f, 0.5f));
}

Mesh Goggles() {
    const Mesh rim =
        BandedLathe({{0.36f, -0.15f}, {0.39f, 0.12f, kGold}, {0.34f, 0.2f, kYellow}, {0.27f, 0.13f, kYellow}}, 12, 80);
    const Mesh glass = Spot({0.29f, 0.29f}, 12).Gradient(Hex(0xA6F6FF), Hex(0x1C9CF0)).Move({0, 0, 0.13f});
    const Mesh gleam = Polygon(Oval({0.05f, 0.15f}, 6)).Rotate({0, 0, 40}).Move({0.1f, 0.09f, 0.19f});
    const Mesh cup = (rim.Rotate({90, 0, 0}) + (glass + gleam).Glow()).Rotate({-38, 14, 0}).Move({0.4f, 0.8f, 0.76f});
    const auto hugBrow = [](Vec3 point) { return point * Vec3(1 - 0.3f * glm::max(point.y, 0.0f), 1, 1); };
    // The strap is narrowed above its middle to follow the brow. Its front is cut off at z 0.78,
    // where the cups cover the gap.
    const Mesh strap = BandedLathe(
        {{1.1f, -0.19f}, {1.29f, -0.14f, kBlue}, {1.26f, 0.13f, kBlue}, {1, 0.19f, Lighter(kBlue, 0.3f)}}, 16);
    return cup.Mirrored() + strap.Scale({0.97f, 1, 0.93f})
                                .Rotate({-24, 0, 0})
                                .Deform(hugBrow)
                                .Move({0, 0.3f, -0.12f})
                                .Cut({0, 0, 0.78f}, kForward);
}

Mesh Head(const Mesh& skull) {
    const Mesh ear = Lens({0.2f, 0.26f}, 0.1f, 8).Paint([](Vec3 point) { return Mix(kSkin, kBlush, point.z * 8); });
    const Mesh nose = Lens({0.13f, 0.095f}, 0.13f, 8).Paint(Mix(kSkin, kBlush, 0.55f)).Move({0, -0.35f, 0});
    const Mesh freckles = Spot({0.022f, 0.022f}, 4).Paint(kCopper).Move({0.05f, 0, 0}).Around(3, kForward);
    // Drops skull faces that the hair covers. The crown at y 0.97, z 0 scores 0.97 and goes; a
    // brow at y 0.3, z 0.9 scores -0.35 and stays. Features are still projected onto the whole
    // skull.
    const Mesh underHair =
        skull.Without([](const Triangle& face) { return face.Center().y - 0.72f * face.Center().z > 0.3f; });
    // The lens has a front alone, so a copy flipped in z forms the back of the ear.
    return underHair + (ear + ear.Scale({1, 1, -1})).Rotate({0, 25, 0}).Move({1.16f, -0.2f, 0.08f}).Mirrored() +
           (nose + freckles.Move({0.68f, -0.46f, 0.02f}).Mirrored()).Onto(skull, 0) + Hair() + Goggles();
}

Mesh Smile() {
    return Laugh({0.7f, 0.29f}).Rotate({0, 0, 4}).Move({0, kMouthHeight, 0});
}

Mesh Frown() {
    return Ribbon(Bow(0.46f, -0.04f, -0.08f), Bow(0.46f, 0.06f, -0.18f))
        .Paint(Hex(0x64142A))
        .Glow()
        .Move({0, kMouthHeight, 0});
}

Mesh Torso() {
    const Mesh overalls = BandedLathe({{0, 1.12f},
                                       {0.5f, 1.2f, Darker(kBlue, 0.15f)},
                                       {0.68f, 1.5f, kBlue},
                                       {0.7f, 1.68f, kLeather},
                                       {0.67f, 2.05f, kBlue},
                                       {0.58f, 2.5f, kCream},
                                       {0.3f, 2.8f, kCream}},
                                      12)
                              .Scale({1, 1, 0.82f});
    const Mesh bib = Extrude(RoundedRectangle({0.76f, 0.6f}, 0.1f, 1), 0.16f)
                         .Paint(kBlue)
                         .Rotate({-9, 0, 0})
                         .Move({0, 2.12f, 0.49f});
    // The bib leans back by 9 degrees and its front is at z 0.59 at this height, so the badge at
    // 0.61 lies just before it.
    const Mesh badge = Polygon(Flash(0.42f)).Paint(kYellow).Rotate({-9, 0, 0}).Move({0, 2.02f, 0.61f});
    const Mesh buttons = Spot({0.075f, 0.075f}, 6).Paint(kYellow).Move({0.27f, 2.27f, 0.56f}).Mirrored();
    const Mesh buckle =
        Extrude(RoundedRectangle({0.32f, 0.24f}, 0.06f, 1), 0.1f).Paint(kYellow).Move({0, 1.59f, 0.57f});
    return overalls + bib + badge + buttons + buckle;
}

Mesh Spanner() {
    // The outline runs up one side and ends on the axis at 0.66, below the jaw tip at 1.05, so
    // mirroring it leaves the notch between the jaws.
    const Outline half{{0.09f, -0.9f}, {0.11f, 0.42f}, {0.3f, 0.58f}, {0.33f, 0.82f},
                       {0.17f, 1.05f}, {0.14f, 0.74f}, {0, 0.66f}};
    return Extrude(Symmetric(half), 0.14f).Gradient(kTin, kWhite);
}

Mesh Backpack() {
    const Mesh bag = RoundedBox({1.25f, 1.05f, 0.7f}, 0.26f).Coat(kBlue);
    const Mesh flap = RoundedBox({1.3f, 0.5f, 0.8f}, 0.22f).Coat(kYellow).Move({0, 0.3f, 0});
    const Mesh straps = Box({0.16f, 0.42f, 0.08f}).Paint(kLeather).Move({0.28f, 0.06f, -0.41f}).Mirrored();
    return (bag + flap + straps + Spanner().Scale(0.85f).Rotate({-28, 0, -42}).Move({0.55f, 0.1f, -0.3f}))
        .Move({0, 1.95f, -0.85f});
}

Mesh ScarfCollar() {
    const Mesh bib = Lens({0.36f, 0.24f}, 0.14f, 4).Rotate({-12, 0, 0}).Move({0, 2.52f, 0.58f});
    return (Torus(0.53f, 0.22f, 10, 5).Rotate({4, 0, 0}).Move({0, 2.7f, 0}) + bib).Coat(kScarf);
}

/// Two tails that stream back past the left of the backpack.
Mesh ScarfTails(Vec3 knot, Vec3 stream) {
    const auto tail = [&](Vec3 span, float width) {
        const Mesh cloth = Sheet(2, 6, [&](float u, float v) {
            const float across = 2 * u - 1;
            // The fold is 1 along the middle and 0 at the edges. It raises a ridge and also
            // shortens the middle: at the tip the edges reach the full length and the centre 0.86
            // of it, which cuts the swallowtail.
            const float fold = 1 - glm::abs(across);
            const float swallowTail = 0.14f * fold * v;
            return Vec3(across * width * (0.35f + 0.65f * std::sqrt(v)), 0.14f * fold,
                        -glm::length(span) * (v - swallowTail));
        });
        const Mesh upper = cloth.Gradient(kScarf, Lighter(kScarf, 0.1f), -kForward);
        // The flipped copy forms the underside with half the ridge. The cloth was laid along -z,
        // so a stream of (-1.45, 0, -2.1) needs a turn of about 35 degrees. The angle ignores
        // span.y, which adds to the length alone.
        return (upper + upper.Scale({1, -0.5f, 1}))
            .Rotate({0, glm::degrees(std::atan2(-span.x, -span.z)), 24})
            .Move(knot);
    };
    return tail(stream, 0.42f) + tail(stream * Vec3(1.2f, 1, 0.4f), 0.3f).Move({0, -0.1f, 0});
}

Mesh Boot() {
    const Mesh toe = Dome({0.35f, 0.46f, 0.52f}, 10).Coat(kLeather).Move({0, 0.13f, 0.14f});
    const Mesh sole =
        BandedLathe({{0, 0}, {0.7f, 0, kOrange}, {1, 0, kCream}, {1.02f, 0.14f, kCream}, {0.9f, 0.15f, kCream}})
            .Scale({0.37f, 1, 0.55f})
            .Move({0, 0, 0.14f});
    const Mesh cuff =
        BandedLathe({{0.25f, 0.36f}, {0.33f, 0.48f, kGold}, {0.32f, 0.64f, kYellow}, {0.2f, 0.9f, kBlue}}, 8);
    return toe + sole + cuff;
}

/// Adds an arm, a leg and a brow, which are modelled on the right and reflected for the left.
TavroRig::Side AddSide(Model& model, const TavroRig& rig, const Mesh& skull, float sign) {
    const Vec3 shoulder{0.62f, 2.42f, 0}, elbow{0.95f, 1.88f, -0.14f}, wrist{1.12f, 1.3f, 0.2f};
    const Vec3 hip{0.36f, 1.35f, 0}, knee{0.38f, 0.78f, 0}, brow{0.44f, 0.36f, 0.9f};
    // Mirrors both the joint and the mesh by the sign of x. This works for the brow too, since
    // kHeadCenter has x 0.
    const auto bone = [&](const std::string& name, int parent, Vec3 position, const Mesh& part) {
        const Vec3 side{sign, 1, 1};
        return model.AddBone(name + (sign < 0 ? "L" : "R"), parent, position * side, part.Scale(side));
    };
    const Mesh sleeve = BandedLathe({{0, -0.2f},
                                     {0.25f, -0.05f, kCream},
                                     {0.26f, 0.42f, kCream},
                                     {0.16f, 0.44f, kCream},
                                     {0.15f, 0.66f, kSkin},
                                     {0, 0.78f, kSkin}},
                                    8, 75);
    const Mesh cuff =
        BandedLathe({{0.15f, 0}, {0.17f, 0.34f, kSkin}, {0.27f, 0.33f, kGold}, {0.18f, 0.58f, kYellow}}, 8);
    const Mesh glove = Sphere(0.29f, 10) + Sphere(0.13f, 5).Move({-0.17f, 0.1f, 0.17f});
    const Mesh browHair = Stroke({{0.18f, 0.28f, 0}, {0.44f, 0.36f, 0}, {0.72f, 0.29f, 0}}, 0.14f).Paint(kHair);

    TavroRig::Side side{sign};
    // Hand, forearm and upper arm must stay a direct chain. The rig stores the hand alone, and the
    // death clip finds the upper arm two parents above it.
    const int upperArm = bone("UpperArm", rig.chest, shoulder, sleeve.Aim(elbow - shoulder).Move(shoulder));
    const int forearm = bone("Forearm", upperArm, elbow, cuff.Aim(wrist - elbow).Move(elbow));
    side.hand = bone("Hand", forearm, wrist, glove.Coat(kYellow).Move(wrist));
    // The tube runs 0.2 past the knee and closes there, inside the boot's cuff, so that a bent
    // knee shows no gap.
    side.thigh = bone("Thigh", rig.hips, hip,
                      Tube({hip + kUp * 0.1f, knee, knee - kUp * 0.2f}, {0.32f, 0.28f, 0}, 8).Paint(kBlue));
    side.shin = bone("Shin", side.thigh, knee, Boot().Rotate({0, 8, 0}).Move({knee.x + 0.03f, 0, 0}));
    side.brow = bone("Brow", rig.head, kHeadCenter + brow, browHair.Onto(skull, 0.03f).Move(kHeadCenter));
    return side;
}

void AddFace(Model& model, TavroRig& rig, const Mesh& skull) {
    // The shapes already carry their height; `height` places the bone, about which an eye shrinks
    // when he blinks. `depth` pushes both bone and shape back into the head.
    const auto feature = [&](const char* name, float height, const Mesh& shape, float depth = 0) {
        const Vec3 origin = kHeadCenter - kForward * depth;
        return model.AddBone(name, rig.head, origin + Vec3(0, height, 0.9f), shape.Onto(skull, 0.025f).Move(origin));
    };
    const EyeStyle eye{
        .radii = {0.235f, 0.28f}, .iris = Hex(0xB5651F), .irisShare = 0.8f, .gaze = {-0.14f, 0.08f}, .sides = 16};
    rig.eyes = feature("Eyes", kEyeHeight, EyePair(eye, {0.42f, kEyeHeight}));
    rig.smile = feature("Smile", kMouthHeight, Smile());
    // The frown waits inside the head. A sad clip pushes the smile in and the frown out by this
    // same depth, so the two must agree.
    rig.frown = feature("Frown", kMouthHeight, Frown(), kHiddenMouthDepth);
}

void AddScarf(Model& model, TavroRig& rig) {
    const Vec3 knot{-0.42f, 2.72f, -0.4f}, stream{-1.45f, 0, -2.1f};
    int parent = rig.chest;
    for (size_t i = 0; i < rig.scarf.size(); ++i) {
        // The joints lie 0.3 of the stream apart: the second is at (-0.86, 2.72, -1.03).
        const Vec3 position = knot + stream * (0.3f * i);
        parent = rig.scarf[i] = model.AddBone("Scarf" + std::to_string(i + 1), parent, position);
    }
    // The cloth is shared out by nearness, so the whole chain has to exist first.
    model.AttachToNearest({rig.scarf.begin(), rig.scarf.end()}, ScarfTails(knot, stream));
}

} // namespace

Model Tavro() {
    Model model("tavro");
    const Mesh skull = Skull();
    TavroRig rig;
    rig.hips = model.AddBone("Hips", Model::kRoot, {0, 1.35f, 0});
    rig.chest = model.AddBone("Chest", rig.hips, {0, 1.5f, 0}, Torso() + ScarfCollar());
    rig.pack = model.AddBone("Pack", rig.chest, {0, 2.5f, -0.5f}, Backpack());
    rig.head = model.AddBone("Head", rig.chest, {0, 2.8f, 0}, Head(skull).Move(kHeadCenter));
    rig.quiff = model.AddBone("Quiff", rig.head, kHeadCenter + Vec3(0.1f, 0.85f, -0.3f), Quiff().Move(kHeadCenter));
    AddFace(model, rig, skull);
    AddScarf(model, rig);
    // The left side comes first. The clips rely on index 0 for the left hand and 1 for the right.
    rig.sides = {AddSide(model, rig, skull, -1), AddSide(model, rig, skull, 1)};
    // He shoots from the hip, where the play camera sees the gun past his head.
    rig.gunMount = model.AddMarker("GunMount", Model::kRoot, {1.25f, 2.25f, 0.8f});
    // The shading is worked out when the body is complete, so that parts can darken one another.
    model.skin = model.skin.Occluded({.reach = 0.5f, .strength = 0.26f});
    AddTavroClips(model, rig);
    return model;
}

} // namespace art
