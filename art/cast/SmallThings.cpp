/*
 * Builds the shots, the debris and the coin as plain named meshes without joints. Long shapes are
 * modelled upright along y, where a lathe profile is easy to read, coloured there, and then turned
 * by Aim to point along +z. Bomb builds on IronBall, so a change to the ball shows in both.
 */
#include "cast/SmallThings.h"

#include "kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// A self-lit drop. From behind it is a white-hot heart in an amber rim, which shows on pale and dark roads alike.
Mesh Tracer(float radius, float length) {
    // The nose is 0.35 of the length ahead of the origin and the tail 0.65 behind. For the bullet,
    // 0.27 by 1.8, the heights are -1.17, 0.31, 0.55 and 0.63. The length must exceed 1.2 times
    // the radius, or the second point would fall behind the tail.
    const Mesh drop = Lathe({{0, -length * 0.65f},
                             {radius, length * 0.35f - radius * 1.2f},
                             {radius * 0.7f, length * 0.35f - radius * 0.3f},
                             {0, length * 0.35f}},
                            8);
    return drop.Gradient(kWhite, Hex(0xFF8400)).Glow().Aim(kForward);
}

Mesh Cork() {
    return BandedLathe({{0, -0.45f},
                        {0.3f, -0.45f, kWood},
                        {0.4f, 0.1f, Lighter(kWood, 0.35f)},
                        {0.44f, 0.25f, kRed},
                        {0, 0.5f, kCream}},
                       8)
        .Aim(kForward);
}

Mesh Rocket() {
    const Mesh hull = BandedLathe({{0.18f, -0.7f}, {0.32f, -0.3f, kIron}, {0.34f, 0.4f, kCream}, {0, 1, kOrange}}, 6);
    const Mesh fins =
        Polygon({{0.25f, -0.5f}, {0.65f, -0.85f}, {0.6f, -0.35f}, {0.3f, 0}}).TwoSided().Paint(kOrange).Around(4);
    const Mesh flame = Lathe({{0, -1.6f}, {0.24f, -0.9f}, {0.16f, -0.7f}}, 5).Gradient(kOrange, kLamp).Glow();
    return (hull + fins + flame).Aim(kForward);
}

/// Dark iron with a red band, which tells the player that it is the enemy's.
Mesh IronBall() {
    return Sphere(0.7f, 12).Gradient(kNavy, Lighter(kIron, 0.2f)).PaintBand(kUp, -0.18f, 0.18f, kRed);
}

Mesh Bomb() {
    const Mesh fuse = BandedLathe({{0.2f, 0.6f}, {0.16f, 0.82f, kGold}, {0, 1.05f, kCream}}, 4);
    return IronBall() + fuse + Sphere(0.2f, 4).Gradient(kOrange, kLamp).Glow().Move({0, 1.12f, 0});
}

Mesh Bolt() {
    // Head and shank are centred together, after they are joined, so their fit is kept.
    return (Cylinder(0.3f, 0.2f, 6).Paint(kTin) + Lathe({{0, -0.55f}, {0.13f, -0.5f}, {0.13f, 0}}, 4).Paint(kIron))
        .Centered();
}

Mesh Coin() {
    // The face is dished from 0.13 at the rim to 0.04 in the middle, and the star lies level with
    // the rim. Around then adds the same face turned to the back.
    const Mesh face = BandedLathe({{0.7f, 0}, {0.58f, 0.13f, kYellow}, {0, 0.04f, kGold}}, 10).Rotate({90, 0, 0}) +
                      Polygon(Star(5, 0.4f, 0.19f)).Paint(kLamp).Glow().Move({0, 0, 0.13f});
    return face.Around(2);
}

} // namespace

std::vector<Model> SmallThings() {
    return {
        {"shot_bullet", Tracer(0.27f, 1.8f)},
        {"shot_pellet", Tracer(0.24f, 0.8f)},
        {"shot_cork", Cork()},
        {"shot_rocket", Rocket()},
        {"shot_bomb", Bomb()},
        {"shot_cannonball", IronBall()},
        {"shell", Cylinder(0.09f, 0.32f, 4).Centered().Gradient(kGold, kLamp).Aim(kForward)},
        {"debris_bolt", Bolt()},
        {"debris_spring", Tube(Helix(0.24f, 0.85f, 2.5f, 6), {0.085f}, 3).Centered().Paint(kCopper)},
        {"debris_gear", Extrude(Gear(5, 0.45f, 0.3f), 0.16f).Paint(kYellow)},
        {"coin", Coin()},
    };
}

} // namespace art
