#include "cast/Tavro.h"

#include "cast/Details.h"
#include "cast/TavroRig.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kSkin = Hex(0xFFC796);
constexpr Color kBlush = Hex(0xFF9078);
constexpr Color kHair = Hex(0x6B3419);
constexpr Color kHairTip = Hex(0xC46E2C);
constexpr Color kScarf = Hex(0xF5362E);
constexpr Color kMouth = Hex(0x6A1626);

/// The head's parts are modelled round this point.
const Vec3 kHeadCenter{0, 3.68f, 0.05f};
constexpr float kEyeHeight = -0.08f;
constexpr float kMouthHeight = -0.58f;

Mesh Skull() {
    const auto fullCheeks = [](Vec3 point) { return point * Vec3(1 - 0.07f * point.y, 1, 1 - 0.05f * point.y); };
    return Pillow({1.06f, 0.97f, 0.95f}, 0.24f, 20).Deform(fullCheeks).Paint([](Vec3 point) {
        const float fromCheek = glm::distance(Vec3(glm::abs(point.x), point.y, point.z), {0.72f, -0.42f, 0.72f});
        return Mix(kBlush, kSkin, fromCheek / 0.36f);
    });
}

Mesh Lock(Vec3 root, Vec3 bend, Vec3 tip, float radius) {
    const Path path{root, glm::mix(root, bend, 0.6f), glm::mix(bend, tip, 0.3f), tip};
    return Tube(path, {radius * 0.9f, radius, radius * 0.68f, 0}, 5).Gradient(kHair, kHairTip, tip - root);
}

Mesh Hair() {
    const Mesh cap =
        Pillow({1.14f, 1.02f, 1.06f}, 0.2f, 14).Move({0, 0.07f, -0.06f}).Cut({0, -0.02f, 0}, {0, -1, 0.72f});
    const Mesh crown = Lock({0, 0.7f, -0.1f}, {0, 1.25f, -0.35f}, {0.05f, 1.36f, -0.95f}, 0.4f) +
                       Lock({0, 0.55f, -0.55f}, {0, 0.8f, -1.1f}, {-0.06f, 0.9f, -1.5f}, 0.36f) +
                       Lock({0, -0.2f, -0.8f}, {0, -0.55f, -1.05f}, {0, -0.7f, -1.25f}, 0.32f);
    const Mesh side = Lock({0.45f, 0.62f, -0.1f}, {0.72f, 1.05f, -0.35f}, {0.92f, 1.12f, -0.85f}, 0.36f) +
                      Lock({0.5f, 0.35f, -0.55f}, {0.8f, 0.55f, -0.95f}, {0.98f, 0.62f, -1.25f}, 0.3f) +
                      Lock({0.52f, -0.2f, -0.65f}, {0.7f, -0.5f, -0.85f}, {0.85f, -0.62f, -1.0f}, 0.3f) +
                      Lock({0.9f, 0.4f, 0.3f}, {1.05f, 0.05f, 0.36f}, {1.0f, -0.28f, 0.42f}, 0.19f);
    return cap.Gradient(Darker(kHair, 0.2f), Mix(kHair, kHairTip, 0.3f)) + crown + side.Mirrored();
}

Mesh Quiff() {
    return Lock({0.05f, 0.8f, 0.2f}, {0.1f, 1.38f, 0.3f}, {-0.25f, 1.58f, 0.7f}, 0.3f) +
           Lock({0.3f, 0.8f, 0.2f}, {0.5f, 1.2f, 0.25f}, {0.62f, 1.42f, 0.5f}, 0.22f);
}

Mesh Goggles() {
    const Mesh rim =
        BandedLathe({{0.36f, -0.15f}, {0.39f, 0.12f, kGold}, {0.34f, 0.2f, kYellow}, {0.27f, 0.13f, kYellow}}, 12, 80);
    const Mesh glass = Spot({0.29f, 0.29f}, 12).Gradient(Hex(0xA6F6FF), Hex(0x1C9CF0)).Move({0, 0, 0.13f});
    const Mesh gleam = Polygon(Oval({0.05f, 0.15f}, 6)).Rotate({0, 0, 40}).Move({0.1f, 0.09f, 0.19f});
    const Mesh cup = (rim.Rotate({90, 0, 0}) + (glass + gleam).Glow()).Rotate({-36, 14, 0}).Move({0.4f, 0.76f, 0.76f});
    const Mesh strap =
        BandedLathe({{1.1f, -0.17f}, {1.22f, -0.13f, kGold}, {1.19f, 0.12f, kYellow}, {1.02f, 0.17f, kYellow}}, 14);
    return cup.Mirrored() +
           strap.Scale({0.97f, 1, 0.9f}).Rotate({-21, 0, 0}).Move({0, 0.33f, -0.15f}).Cut({0, 0, 0.7f}, kForward);
}

Mesh Head(const Mesh& skull) {
    const Mesh ear = Lens({0.2f, 0.26f}, 0.1f, 8).Paint([](Vec3 point) { return Mix(kSkin, kBlush, point.z * 8); });
    const Mesh nose = Lens({0.13f, 0.095f}, 0.13f, 8).Paint(Mix(kSkin, kBlush, 0.55f)).Move({0, -0.35f, 0});
    const Mesh freckles = Spot({0.022f, 0.022f}, 4).Paint(kCopper).Move({0.05f, 0, 0}).Around(3, kForward);
    const Mesh underHair =
        skull.Without([](const Triangle& face) { return face.Center().y - 0.72f * face.Center().z > 0.3f; });
    return underHair + (ear + ear.Scale({1, 1, -1})).Rotate({0, 25, 0}).Move({1.16f, -0.2f, 0.08f}).Mirrored() +
           (nose + freckles.Move({0.68f, -0.46f, 0.02f}).Mirrored()).Onto(skull, 0) + Hair() + Goggles();
}

Mesh Smile() {
    const Mesh mouth = Ribbon(Bow(0.72f, -0.19f, 0.29f), Bow(0.72f, 0.03f, 0.07f)).Paint(kMouth);
    const Mesh teeth = Ribbon(Bow(0.6f, -0.05f, 0.1f), Bow(0.6f, 0.025f, 0.03f)).Move({0, 0, 0.015f});
    const Mesh tongue = Spot({0.16f, 0.055f}).Paint(Hex(0xFF6F7D)).Move({0, -0.13f, 0.01f});
    return (mouth + teeth + tongue).Glow().Rotate({0, 0, 4}).Move({0, kMouthHeight, 0});
}

Mesh Frown() {
    return Ribbon(Bow(0.46f, -0.04f, -0.08f), Bow(0.46f, 0.06f, -0.18f))
        .Paint(kMouth)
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
    const Mesh badge = Polygon(Gear(6, 0.19f, 0.13f)).Paint(kYellow).Rotate({-9, 0, 0}).Move({0, 2.06f, 0.6f});
    const Mesh buckle =
        Extrude(RoundedRectangle({0.32f, 0.24f}, 0.06f, 1), 0.1f).Paint(kYellow).Move({0, 1.59f, 0.57f});
    return overalls + bib + badge + buckle;
}

Mesh Spanner() {
    const Outline half{{0.09f, -0.9f}, {0.11f, 0.42f}, {0.3f, 0.58f}, {0.33f, 0.82f},
                       {0.17f, 1.05f}, {0.14f, 0.74f}, {0, 0.66f}};
    return Extrude(Symmetric(half), 0.14f).Gradient(kTin, kWhite);
}

Mesh Backpack() {
    const Mesh bag = RoundedBox({1.1f, 1.05f, 0.62f}, 0.24f).Coat(kYellow);
    const Mesh flap = RoundedBox({1.16f, 0.42f, 0.7f}, 0.18f).Coat(kOrange).Move({0, 0.36f, 0});
    const Mesh clasp = Box({0.2f, 0.36f, 0.08f}).Paint(kNavy).Move({0, 0.14f, -0.36f});
    return (bag + flap + clasp + Spanner().Rotate({-8, 0, -36}).Move({0.62f, 0.42f, -0.14f})).Move({0, 1.98f, -0.8f});
}

Mesh ScarfCollar() {
    const Mesh bib = Lens({0.36f, 0.24f}, 0.14f, 4).Rotate({-12, 0, 0}).Move({0, 2.52f, 0.58f});
    return (Torus(0.53f, 0.22f, 10, 5).Rotate({4, 0, 0}).Move({0, 2.7f, 0}) + bib).Coat(kScarf);
}

/// Two tails that stream back past the left of the backpack.
Mesh ScarfTails(Vec3 knot, Vec3 stream) {
    const auto tail = [&](Vec3 span, float width) {
        const Path path = Spline({{}, {0, 0, -glm::length(span)}}, 5);
        return Tube(path, {width * 0.4f, width * 0.8f, width, width, 0}, 4)
            .Scale({1, 0.3f, 1})
            .Gradient(kScarf, Lighter(kScarf, 0.12f), -kForward)
            .Rotate({0, glm::degrees(std::atan2(-span.x, -span.z)), 0})
            .Move(knot);
    };
    return tail(stream, 0.38f) + tail(stream * Vec3(1.35f, 1, 0.45f), 0.28f).Move({0, -0.08f, 0});
}

Mesh Boot() {
    const Mesh toe = Dome({0.36f, 0.46f, 0.56f}, 10).Coat(kLeather).Move({0, 0.13f, 0.14f});
    const Mesh sole = Lathe({{0, 0}, {1, 0}, {1.02f, 0.14f}, {0.9f, 0.15f}})
                          .Scale({0.38f, 1, 0.59f})
                          .Paint(kCream)
                          .Move({0, 0, 0.14f});
    const Mesh cuff = BandedLathe({{0.25f, 0.36f},
                                   {0.33f, 0.48f, Lighter(kBlue, 0.45f)},
                                   {0.32f, 0.64f, Lighter(kBlue, 0.45f)},
                                   {0.2f, 0.9f, kBlue}},
                                  8);
    return toe + sole + cuff;
}

/// Adds an arm, a leg and a brow, which are modelled on the right and reflected for the left.
TavroRig::Side AddSide(Model& model, const TavroRig& rig, const Mesh& skull, float sign) {
    const Vec3 shoulder{0.62f, 2.42f, 0}, elbow{0.95f, 1.88f, -0.14f}, wrist{1.12f, 1.3f, 0.2f};
    const Vec3 hip{0.36f, 1.35f, 0}, knee{0.38f, 0.78f, 0}, brow{0.44f, 0.36f, 0.9f};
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
                                    7);
    const Mesh cuff =
        BandedLathe({{0.15f, 0}, {0.17f, 0.34f, kSkin}, {0.27f, 0.33f, kGold}, {0.18f, 0.58f, kYellow}}, 7);
    const Mesh glove = Sphere(0.29f, 8) + Sphere(0.13f, 5).Move({-0.17f, 0.1f, 0.17f});
    const Mesh browHair = Stroke({{0.2f, 0.31f, 0}, {0.44f, 0.39f, 0}, {0.72f, 0.32f, 0}}, 0.12f).Paint(kHair);

    TavroRig::Side side{sign};
    const int upperArm = bone("UpperArm", rig.chest, shoulder, sleeve.Aim(elbow - shoulder).Move(shoulder));
    const int forearm = bone("Forearm", upperArm, elbow, cuff.Aim(wrist - elbow).Move(elbow));
    side.hand = bone("Hand", forearm, wrist, glove.Coat(kYellow).Move(wrist));
    side.thigh = bone("Thigh", rig.hips, hip,
                      Tube({hip + kUp * 0.1f, knee, knee - kUp * 0.2f}, {0.32f, 0.28f, 0}, 8).Paint(kBlue));
    side.shin = bone("Shin", side.thigh, knee, Boot().Rotate({0, 8, 0}).Move({knee.x + 0.03f, 0, 0}));
    side.brow = bone("Brow", rig.head, kHeadCenter + brow, browHair.Onto(skull, 0.03f).Move(kHeadCenter));
    return side;
}

void AddFace(Model& model, TavroRig& rig, const Mesh& skull) {
    const auto feature = [&](const char* name, float height, const Mesh& shape, float depth = 0) {
        const Vec3 origin = kHeadCenter - kForward * depth;
        return model.AddBone(name, rig.head, origin + Vec3(0, height, 0.9f), shape.Onto(skull, 0.025f).Move(origin));
    };
    const EyeStyle eye{.radii = {0.25f, 0.3f}, .iris = Hex(0x2F9BFF), .irisShare = 0.76f};
    rig.eyes = feature("Eyes", kEyeHeight, EyePair(eye, {0.42f, kEyeHeight}));
    rig.smile = feature("Smile", kMouthHeight, Smile());
    rig.frown = feature("Frown", kMouthHeight, Frown(), kHiddenMouthDepth);
}

void AddScarf(Model& model, TavroRig& rig) {
    const Vec3 knot{-0.35f, 2.74f, -0.45f}, stream{-1.15f, 0, -2.1f};
    int parent = rig.chest;
    for (size_t i = 0; i < rig.scarf.size(); ++i) {
        const Vec3 position = knot + stream * (0.3f * i);
        parent = rig.scarf[i] = model.AddBone("Scarf" + std::to_string(i + 1), parent, position);
    }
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
    rig.quiff = model.AddBone("Quiff", rig.head, kHeadCenter + Vec3(0.1f, 0.85f, 0.2f), Quiff().Move(kHeadCenter));
    AddFace(model, rig, skull);
    AddScarf(model, rig);
    rig.sides = {AddSide(model, rig, skull, -1), AddSide(model, rig, skull, 1)};
    // He shoots from the hip, where the play camera sees the gun past his head.
    rig.gunMount = model.AddMarker("GunMount", Model::kRoot, {1.05f, 2.25f, 0.85f});
    model.skin = model.skin.Occluded({.reach = 0.5f, .strength = 0.4f});
    AddTavroClips(model, rig);
    return model;
}

} // namespace art
