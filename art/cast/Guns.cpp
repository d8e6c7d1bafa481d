/*
 * Describes guns as plain data and turns them into models with bones, markers and clips. A builder
 * fills in a Gun: hand-held ones share a receiver with handles, while roof guns start from a
 * common ring and get their barrels and muzzles together from Arm. Assemble then hangs the barrels
 * from the body and the body from the root, so recoil carries both and leaves the mount still.
 * Meshes and muzzles share one coordinate system with the shot going along +z, so a barrel that
 * changes length needs its muzzle moved too.
 */
#include "cast/Guns.h"

#include "cast/Details.h"
#include "cast/TavroRig.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kCork = Hex(0xE0AE6E);

// Everything a builder has to supply for Assemble. Meshes left empty are allowed: the cannon has
// barrels only, and hand-held guns have no mount.
struct Gun {
    Mesh mount;   ///< Stays put.
    Mesh body;    ///< Kicks back.
    Mesh barrels; ///< Kicks back further, and may spin.
    std::vector<Vec3> muzzles;
    Vec3 eject;
    float kick; ///< How far the body jumps back.
    bool handHeld = false;
    bool spins = false;
};

Model Assemble(std::string name, const Gun& gun) {
    Model model(std::move(name));
    Vec3 bore;
    // The joint of the barrels is the mean of the muzzles with z dropped, so that they spin and
    // swell about their common axis. Four tubes at heights 0.68 and 1.4 give a joint at 1.04.
    for (Vec3 muzzle : gun.muzzles) bore += muzzle * Vec3(1, 1, 0) / static_cast<float>(gun.muzzles.size());
    model.Attach(Model::kRoot, gun.mount);
    const int body = model.AddBone("Body", Model::kRoot, {}, gun.body);
    const int barrels = model.AddBone("Barrels", body, bore, gun.barrels);
    // Shading waits until all three meshes are attached, so that they darken one another.
    model.skin = model.skin.Occluded({.reach = 0.35f, .strength = 0.4f, .ground = false});

    // Muzzles hang from the root, so that recoil never spoils the aim.
    for (size_t i = 0; i < gun.muzzles.size(); ++i) {
        // A single muzzle has no number, several count from 1 in the order of the list: the twin
        // gun has Muzzle1 at x -0.32 and Muzzle2 at 0.32.
        model.AddMarker(gun.muzzles.size() == 1 ? "Muzzle" : "Muzzle" + std::to_string(i + 1), Model::kRoot,
                        gun.muzzles[i]);
    }
    model.AddMarker("Eject", Model::kRoot, gun.eject);
    // Unlike the muzzles, the grips hang from the body, so that the hands follow the recoil.
    if (gun.handHeld) {
        model.AddMarker("GripL", body, kLeftGrip);
        model.AddMarker("GripR", body, kRightGrip);
    }

    // The kick peaks at 16% of the clip, swings 15% past rest and ends at 0, where it began. It
    // already contains gun.kick, so turn and squash grow with it: a pistol's 0.26 moves the body
    // back 0.26, raises the muzzle 9.4 degrees and shortens the barrels to 0.9. The captures refer
    // to locals of Assemble and hold only while it runs.
    model.AddClip("recoil", 0.2f, [&](Pose& pose, float phase) {
        const float kick = gun.kick * Keyed(phase, {{0, 0}, {0.16f, 1}, {0.7f, -0.15f}, {1, 0}});
        pose.Move(body, {0, 0, -kick});
        pose.Turn(body, {-(gun.handHeld ? 36 : 14) * kick, 0, 0});
        pose.Scale(barrels, {1 + 0.5f * kick, 1 + 0.5f * kick, 1 - 0.4f * kick});
    });
    if (gun.spins) {
        model.AddClip("spin", 0.4f, [&](Pose& pose, float phase) {
            // A full turn over the clip brings the barrels back to their start, so it can repeat
            // without a jump.
            pose.Turn(barrels, {0, 0, 360 * phase});
            pose.Move(body, {0, 0, 0.05f * Wave(3 * phase)});
        });
    }
    return model;
}

/// A lathe laid along +z: a band's y is its distance forward.
Mesh Turned(const std::vector<Band>& profile, int sides = 8) {
    return BandedLathe(profile, sides).Rotate({90, 0, 0});
}

/// A barrel from z 0 to `length` that ends in a thick ring and a dark bore.
Mesh Barrel(float radius, float length, Color tube, Color ring) {
    // The last band runs from the ring to a point 0.1 behind the mouth, so the bore is only a
    // shallow dark dent. `length` has to exceed 0.32, or the bands would run backwards.
    const float lip = radius * 1.4f;
    return Turned({{radius, 0},
                   {radius, length - 0.32f, tube},
                   {lip, length - 0.3f, ring},
                   {lip, length, ring},
                   {radius * 0.8f, length, ring},
                   {0, length - 0.1f, kInk}});
}

/// The casing and both handles of Tavro's guns.
Mesh Receiver(float length) {
    // Subtracting 0.45 keeps the back end at z -0.45 for any length, so the handles fit every
    // receiver: a length of 1.7 reaches forward to 1.25. The blue is painted before the move,
    // hence its height counts from the middle of the box. The handles use the same grip points as
    // the markers in Assemble, so hands and handles stay together.
    return RoundedBox({0.58f, 0.62f, length}, 0.18f)
               .Coat(kOrange)
               .PaintBeyond({0, 0.16f, 0}, kUp, kBlue)
               .Move({0, 0.1f, length / 2 - 0.45f}) +
           Box({0.24f, 0.6f, 0.3f}).Paint(kNavy).Rotate({14, 0, 0}).Move(kRightGrip) +
           Rod({0, 0, kLeftGrip.z}, kLeftGrip, 0.1f, 5).Paint(kNavy);
}

Mesh Fin(float length, Color color) {
    // Drawn in x and y, then turned so that its length runs forward and its high end is at the
    // back.
    return Extrude({{0, 0}, {length, 0}, {length * 0.3f, 0.26f}, {-0.1f, 0.3f}}, 0.12f)
        .Paint(color)
        .Rotate({0, -90, 0});
}

Gun Pistol() {
    // The barrel starts at z 1.1, within the receiver's front end at 1.25, and is 1.2 long, which
    // gives the muzzle its z of 2.3.
    return {.body = Receiver(1.7f) + Fin(0.8f, kYellow).Move({0, 0.36f, -0.2f}),
            .barrels = Barrel(0.22f, 1.2f, kIron, kYellow).Move({0, 0.12f, 1.1f}),
            .muzzles = {{0, 0.12f, 2.3f}},
            .eject = {0.3f, 0.3f, 0.2f},
            .kick = 0.26f,
            .handHeld = true};
}

Gun Rifle() {
    const Mesh scope =
        Turned({{0, 0}, {0.15f, 0.02f, kCyan}, {0.12f, 0.5f, kNavy}, {0.2f, 0.9f, kYellow}, {0, 0.92f, kCyan}}, 6)
            .Move({0, 0.52f, 0.3f});
    // Centered before it is aimed sideways, so the drum sticks out equally on both sides.
    const Mesh drum =
        RoundedCylinder(0.36f, 0.4f, 0.08f, 8).Centered().Coat(kYellow).Aim(kRight).Move({0, -0.34f, 0.7f});
    return {.body = Receiver(2.1f) + scope + drum,
            .barrels = Barrel(0.17f, 1.7f, kIron, kYellow).Move({0, 0.12f, 1.3f}),
            .muzzles = {{0, 0.12f, 3}},
            .eject = {0.3f, 0.3f, 0.4f},
            .kick = 0.18f,
            .handHeld = true};
}

Gun Shotgun() {
    const Mesh pump = RoundedBox({0.7f, 0.34f, 0.8f}, 0.14f).Coat(kLeather).Move({0, -0.14f, 1.5f});
    // Two barrels share one muzzle halfway between them, so this gun has a plain Muzzle marker.
    return {.body = Receiver(1.6f) + pump + Fin(0.8f, kYellow).Move({0, 0.36f, -0.1f}),
            .barrels = Barrel(0.21f, 1.7f, kChrome, kYellow).Move({0.22f, 0.14f, 1}).Mirrored(),
            .muzzles = {{0, 0.14f, 2.7f}},
            .eject = {0.3f, 0.3f, 0.3f},
            .kick = 0.42f,
            .handHeld = true};
}

// Height of the bore above the foot of a roof gun. Housings, drums, barrels and the eject point
// all use it, so they move together.
constexpr float kTurretBore = 0.68f;

/// The ring on which every roof gun stands, with no weapon on it yet.
Gun Turret(float kick) {
    // Has neither body nor muzzles yet. The caller sets the body and must call Arm before the gun
    // goes to Assemble. The ring reaches 0.12 below the origin, so it sinks into the roof it
    // stands on.
    return {.mount = BandedLathe(
                {{0.66f, -0.12f}, {0.62f, 0.12f, kNavy}, {0.36f, 0.16f, kChrome}, {0.32f, 0.5f, kIron}}, 10),
            .eject = {0.6f, kTurretBore, 0},
            .kick = kick};
}

Mesh Housing(float width, Color color, Color stripe) {
    // The stripe is painted before the move; it lies behind the middle, as the band is measured
    // along +z from the centre of the box.
    return RoundedBox({width, 0.8f, 1.4f}, 0.3f, 2)
        .Coat(color)
        .PaintBand(kForward, -0.3f, -0.05f, stripe)
        .Move({0, kTurretBore, 0});
}

/// Gives `gun` a copy of `barrel`, which is `length` long, at each offset from the turret's bore.
void Arm(Gun& gun, const Mesh& barrel, float length, std::initializer_list<Vec2> offsets) {
    // `barrel` is modelled with its breech at the origin and copied for each offset. The muzzle is
    // set from `length`, not measured on the mesh, so the two must agree. The order of the offsets
    // decides the numbers of the markers.
    for (Vec2 offset : offsets) {
        const Vec3 breech{offset.x, kTurretBore + offset.y, 0};
        gun.barrels += barrel.Move(breech);
        gun.muzzles.push_back(breech + kForward * length);
    }
}

Mesh AmmoDrum(float x) {
    return BandedLathe({{0.38f, 0}, {0.38f, 0.22f, kIron}, {0.28f, 0.32f, kChrome}, {0, 0.36f, kChrome}}, 8)
        .Aim(kRight)
        .Move({x, kTurretBore, -0.1f});
}

Gun MachineGun(float width, std::initializer_list<Vec2> barrels) {
    Gun gun = Turret(0.22f);
    // The drum starts 0.05 inside the wall, at 0.4 for a housing 0.9 wide, so no gap shows for any
    // width.
    gun.body = Housing(width, kYellow, kBlue) + AmmoDrum(width / 2 - 0.05f).Mirrored();
    Arm(gun,
        Barrel(0.17f, 2.2f, kIron, kYellow) + Turned({{0.26f, 0.5f}, {0.26f, 1.2f, kChrome}, {0.15f, 1.28f, kChrome}}),
        2.2f, barrels);
    return gun;
}

Gun MiniGun() {
    Gun gun = Turret(0.12f);
    gun.body = Housing(1.25f, kYellow, kBlue) + AmmoDrum(0.58f).Mirrored() + Fin(0.9f, kBlue).Move({0, 1.05f, -0.4f});
    // One tube, set 0.27 off the axis so that Around can spread five of them in a ring.
    const Mesh tube = Turned({{0.12f, 0.5f}, {0.12f, 2.5f, kChrome}, {0, 2.45f, kInk}}, 5).Move({0.27f, 0, 0});
    const Mesh collar = Cylinder(0.45f, 0.22f).Aim(kForward);
    // The offset of zero puts the ring's axis on the bore, which is also the joint, so the bundle
    // spins in place. The two collars tie it together at z 0.8 and 2.
    Arm(gun, tube.Around(5, kForward) + collar.Paint(kNavy).Move({0, 0, 0.8f}) + collar.Paint(kYellow).Move({0, 0, 2}),
        2.5f, {{0, 0}});
    gun.spins = true;
    return gun;
}

Gun Launcher(float radius, std::initializer_list<Vec2> tubes) {
    Gun gun = Turret(0.36f);
    // Here a band's first number is a multiple of `radius`, while its second is a true length, as
    // Scale below leaves z alone. The mouth is the widest part at 1.15: with a radius of 0.38 it
    // measures 0.437, which just fits the 0.44 from tube to middle in gun_rocket2.
    const Mesh tube = Turned({{0, -0.8f},
                              {0.7f, -0.95f, kNavy},
                              {1.1f, -0.95f, kChrome},
                              {0.95f, -0.6f, kTin},
                              {1, 0.4f, kOrange},
                              {1, 0.65f, kCream},
                              {1, 1, kOrange},
                              {1.15f, 1.05f, kYellow},
                              {1.15f, 1.3f, kYellow},
                              {0.75f, 1.3f, kNavy},
                              {0.62f, 1.6f, kRed},
                              {0, 1.95f, kRed}},
                             10);
    gun.body = RoundedBox({0.9f, 0.5f, 0.9f}, 0.15f).Coat(kIron).Move({0, 0.45f, 0});
    // The muzzle at 1.7 lies between the mouth at 1.3 and the tip of the rocket at 1.95.
    Arm(gun, tube.Scale({radius, radius, 1}), 1.7f, tubes);
    return gun;
}

Gun FlameThrower() {
    Gun gun = Turret(0.08f);
    const Mesh tank =
        Capsule({0, 0, -0.55f}, {0, 0, 0.25f}, 0.3f, 0.3f).Coat(kCyan).Move({0.68f, kTurretBore + 0.1f, 0});
    gun.body = Housing(0.95f, kViolet, kCream) + tank.Mirrored();
    const Mesh nozzle = Turned(
        {{0.2f, 0.5f}, {0.2f, 1.2f, kChrome}, {0.34f, 1.3f, kViolet}, {0.48f, 2, kViolet}, {0.38f, 2.05f, kYellow}},
        10);
    // The glowing cone fills the nozzle and comes out 0.2 beyond its rim at 2.05. The muzzle at
    // 2.1 is just in front of that rim.
    Arm(gun, nozzle + Turned({{0.38f, 2}, {0, 2.25f}}).Gradient(kOrange, kLamp, kForward).Glow(), 2.1f, {{0, 0}});
    return gun;
}

Gun Laser(float width, std::initializer_list<Vec2> emitters) {
    Gun gun = Turret(0.08f);
    // The fins stand at a share of the width, so they keep their place on wider housings. At y
    // 1.02 they start 0.06 below the roof of the housing.
    gun.body = Housing(width, kViolet, kCream) + Fin(1, kCyan).Glow().Move({width * 0.22f, 1.02f, -0.5f}).Mirrored();
    // Row centres the three coils on z 1.2, at 0.9, 1.2 and 1.5.
    const Mesh coils =
        Turned({{0.1f, -0.09f}, {0.33f, 0}, {0.1f, 0.09f}}).Paint(kCyan).Glow().Row(3, {0, 0, 0.3f}).Move({0, 0, 1.2f});
    const Mesh tip = Sphere(0.2f, 8).Gradient(kCyan, kWhite).Glow().Move({0, 0, 2.15f});
    Arm(gun, Turned({{0.2f, 0.5f}, {0.13f, 1.7f, kNavy}, {0.26f, 1.8f, kViolet}, {0.1f, 2.1f, kViolet}}) + coils + tip,
        2.3f, emitters);
    return gun;
}

Gun CorkGun() {
    // Has a stock of its own in place of the receiver, but handHeld still gives it both grip
    // markers.
    return {.body = Box({0.26f, 0.4f, 0.9f}).Paint(kLeather).Rotate({-12, 0, 0}).Move({0, -0.05f, -0.2f}),
            .barrels = Turned({{0, 0},
                               {0.24f, 0.1f, kRed},
                               {0.22f, 0.9f, kRed},
                               {0.42f, 1.35f, kYellow},
                               {0.24f, 1.35f, kInk},
                               {0.3f, 1.65f, kCork},
                               {0, 1.66f, kCork}},
                              6)
                           .Move({0, 0.1f, 0}),
            .muzzles = {{0, 0.1f, 1.66f}},
            .eject = {0.2f, 0.2f, 0.2f},
            .kick = 0.3f,
            .handHeld = true};
}

Gun Cannon() {
    const Mesh barrel = Turned({{0, -1},
                                {0.6f, -0.8f, kNavy},
                                {0.88f, -0.25f, kNavy},
                                {0.9f, 0.1f, kYellow},
                                {0.8f, 0.8f, kRed},
                                {0.76f, 1.1f, kCream},
                                {0.68f, 1.8f, kRed},
                                {0.92f, 1.95f, kYellow},
                                {0.92f, 2.3f, kYellow},
                                {0.62f, 2.35f, kGold},
                                {0, 1.9f, kInk}},
                               12);
    // There is no body mesh, yet the barrel still recoils, because its bone hangs from the body's.
    // The muzzle is level with the front rim at z 2.35, and its x and y of 0 put the joint on the
    // origin.
    return {.barrels = barrel, .muzzles = {{0, 0, 2.35f}}, .eject = {0.8f, 0.3f, 0}, .kick = 0.55f};
}

Gun Mortar() {
    const Mesh drum = Turned({{0, -0.9f},
                              {0.8f, -0.7f, kIron},
                              {1, -0.2f, kIron},
                              {1, 0.1f, kYellow},
                              {1, 1, kRed},
                              {1.08f, 1.3f, kYellow},
                              {0, 1.3f, kIron}},
                             12);
    // Set 0.52 off the axis, the three rockets are 0.9 apart, more than their width of 0.84, and
    // reach out to 0.94, within the drum's radius of 1.
    const Mesh rocket =
        Turned({{0.42f, 1.2f}, {0.42f, 1.6f, kTin}, {0.32f, 1.6f, kInk}, {0.3f, 1.85f, kCream}, {0, 2.35f, kRed}});
    // The rockets share one muzzle on the axis.
    return {.body = drum,
            .barrels = rocket.Move({0, 0.52f, 0}).Around(3, kForward),
            .muzzles = {{0, 0, 2.2f}},
            .eject = {1, 0.3f, 0},
            .kick = 0.45f};
}

} // namespace

// The order of this list is the order in which the models are returned, and the names passed here
// become those of the models.
std::vector<Model> Guns() {
    return {
        Assemble("gun_pistol", Pistol()),
        Assemble("gun_rifle", Rifle()),
        Assemble("gun_shotgun", Shotgun()),
        Assemble("gun_machine", MachineGun(0.9f, {{0, 0}})),
        Assemble("gun_twin", MachineGun(1.3f, {{-0.32f, 0}, {0.32f, 0}})),
        Assemble("gun_mini", MiniGun()),
        Assemble("gun_rocket1", Launcher(0.46f, {{0, 0.15f}})),
        Assemble("gun_rocket2", Launcher(0.38f, {{-0.44f, 0.1f}, {0.44f, 0.1f}})),
        Assemble("gun_rocket3", Launcher(0.33f, {{-0.38f, 0}, {0.38f, 0}, {-0.38f, 0.72f}, {0.38f, 0.72f}})),
        Assemble("gun_flame", FlameThrower()),
        Assemble("gun_laser", Laser(0.95f, {{0, 0}})),
        Assemble("gun_laser_twin", Laser(1.4f, {{-0.38f, 0}, {0.38f, 0}})),
        Assemble("gun_cork", CorkGun()),
        Assemble("gun_cannon", Cannon()),
        Assemble("gun_mortar", Mortar()),
    };
}

} // namespace art
