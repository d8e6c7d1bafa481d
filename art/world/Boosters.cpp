/*
 * Builds the models for the boosters: a gate frame, a pickup stand and seven tokens. Each token's
 * shape comes from its own function as a plain mesh in whatever size suits its outline, and Token
 * then brings it to a common height and gives it its name. The frame and stand are made at their
 * final size, mostly in greys. Boosters collects them all in one list.
 */
#include <cmath>

#include "world/Parts.h"
#include "world/World.h"

namespace art::world {
namespace {

using namespace palette;

/// Greys for what the game tints.
constexpr Color kPale = Hex(0xF4F4F4);
constexpr Color kLight = Hex(0xDCDCDC);
constexpr Color kDim = Hex(0xB4B4B8);

Model GateFrame() {
    // Sets both the place of the posts and the width of the sill, so the sill keeps reaching from
    // post to post.
    constexpr float kPostX = 3.75f;
    // The profile starts at 0.7, lower than the 0.9 height of the base, so the two overlap without
    // a gap.
    const Mesh post = BandedLathe({{0.5f, 0.7f, kPale},
                                   {0.48f, 1.7f, kPale},
                                   {0.48f, 2.5f, kDim},
                                   {0.48f, 3.5f, kPale},
                                   {0.48f, 4.3f, kDim},
                                   {0.5f, 5.5f, kPale}},
                                  8) +
                      RoundedBox({1.1f, 0.9f, 1.9f}, 0.28f).Grounded().Paint(kDim);
    // Centred at a height of 6 and 1.15 tall, its underside is at 5.425, just below the tops of
    // the posts at 5.5.
    const Mesh lintel = RoundedBox({8.6f, 1.15f, 1.2f}, 0.4f, 2).Paint(kLight).Move({0, 6, 0});
    // Seven bulbs 1.15 apart span 6.9 of the 8.6 width. At 0.62 they sit just in front of the
    // lintel's face, which is at 0.6.
    const Mesh bulbs = FrontAndBack(Disc(0.24f, 8).Row(7, {1.15f, 0, 0}).Glow().Move({0, 6, 0.62f}));
    const Mesh knob = Dome(Vec3(0.45f), 8).Glow().Move({0, 6.55f, 0});
    const Mesh sill = Block({2 * kPostX, 0.16f, 0.7f}).Paint(kDim);
    // One post with its knob is moved to the side before mirroring, which supplies the other.
    return Model("gate_frame",
                 ((post + knob).Move({kPostX, 0, 0}).Mirrored() + lintel + bulbs + sill).Occluded({.strength = 0.3f}));
}

Model PickupStand() {
    const Mesh drum = BandedLathe({{2, 0, kDim},
                                   {2, 0.25f, kDim},
                                   {1.75f, 0.35f, kPale},
                                   {1.65f, 0.75f, kDim},
                                   {1.85f, 0.85f, kPale},
                                   {1.75f, 1, kPale},
                                   {1.4f, 1, kPale}},
                                  16);
    // The glowing disc is slightly wider than the 1.4 opening and lies 0.01 below the rim, so its
    // edge is tucked under the drum and the two surfaces do not coincide.
    return Model("pickup_stand", drum + LaidDown(Fan(Circle(1.42f, 16), kWhite, kDim)).Glow().Move({0, 0.99f, 0}));
}

Model Token(std::string name, const Mesh& shape) {
    constexpr float kHeight = 2.5f;
    const auto [low, high] = shape.Extent();
    // A shape 5 units tall is scaled by 0.5 in all directions, so its proportions stay. It is
    // grounded last, since scaling would move its base. The shape must have some height.
    return Model("token_" + name,
                 shape.Centered().Scale(kHeight / (high.y - low.y)).Grounded().Occluded({0.5f, 0.5f, false}));
}

Mesh Heart() {
    // The right half only, beginning and ending on x = 0 so that the two halves meet along the
    // axis.
    const Outline half = {{0, -1.15f},   {0.6f, -0.65f}, {1.1f, -0.05f}, {1.27f, 0.45f},
                          {1.1f, 0.92f}, {0.68f, 1.12f}, {0.28f, 1},     {0, 0.68f}};
    const Mesh cross = Panel({0.9f, 0.3f}) + Panel({0.3f, 0.9f});
    // Half the heart's depth is 0.45, so the cross at 0.47 stands just clear of the surface.
    return Extrude(Symmetric(half), 0.9f, 0.22f).Smooth(60).Coat(Hex(0xFF4D6D)) +
           FrontAndBack(cross.Move({0, 0.05f, 0.47f}));
}

Mesh Spanner() {
    // From the tip at 0.72 the outline drops back to 0 on the axis, which leaves the open jaw once
    // it is mirrored.
    const Outline head =
        Symmetric({{0, -0.6f}, {0.45f, -0.5f}, {0.72f, -0.1f}, {0.68f, 0.4f}, {0.34f, 0.72f}, {0.28f, 0.1f}, {0, 0}});
    const Mesh handle = RoundedBox({0.6f, 1.9f, 0.5f}, 0.22f).Coat(kBlue).Move({0, -0.5f, 0});
    // Head and handle are joined first and then tilted as one. Token therefore measures the height
    // of the leaning spanner.
    return (Extrude(head, 0.5f, 0.08f).Coat(kChrome).Move({0, 0.85f, 0}) + handle).Rotate({0, 0, -35});
}

Mesh Burst() {
    // The smaller star is deeper, 0.8 against 0.5, so it shows on both faces instead of being
    // buried in the larger one.
    return Extrude(Star(8, 1.3f, 0.8f), 0.5f, 0.1f).Coat(kOrange) +
           Extrude(Star(8, 0.8f, 0.48f), 0.8f, 0.08f).Coat(kYellow);
}

Mesh Lightning() {
    // The bolt has no symmetry, so its whole outline is written out, anticlockwise like the half
    // outlines above.
    return Extrude({{-0.5f, -1.3f},
                    {0.9f, 0.35f},
                    {0.2f, 0.35f},
                    {0.6f, 1.3f},
                    {-0.4f, 1.3f},
                    {-0.85f, -0.2f},
                    {-0.15f, -0.2f}},
                   0.6f, 0.1f)
        .Coat(kYellow);
}

Mesh Chevrons() {
    const Mesh chevron = Extrude(Symmetric({{0, 0}, {1.05f, -0.7f}, {1.05f, 0}, {0, 0.75f}}), 0.6f, 0.1f);
    // The lower chevron's tip reaches 0.75 and the upper one's notch is at 1, which leaves a gap
    // of 0.25 between them.
    return chevron.Coat(kCyan).Move({0, 1, 0}) + chevron.Coat(kBlue);
}

Mesh Bullets() {
    const Mesh bullet = BandedLathe({{0, 0, kGold},
                                     {0.4f, 0, kGold},
                                     {0.36f, 0.25f, kGold},
                                     {0.36f, 1.3f, kYellow},
                                     {0.28f, 1.8f, kCopper},
                                     {0, 2.2f, kCopper}},
                                    8);
    // Mirrored applies only to the tilted bullet, so there are three in all: one upright in the
    // middle and one leaning out on each side.
    return bullet.Move({0, 0.2f, 0}) + bullet.Rotate({0, 0, -16}).Move({0.65f, 0.1f, 0}).Mirrored();
}

Mesh Target() {
    // The radius shrinks to 0 as the height grows, so the rings form a shallow cone with the
    // yellow centre standing out furthest.
    const Mesh face = BandedLathe({{1.25f, 0, kRed},
                                   {1.15f, 0.22f, kRed},
                                   {0.9f, 0.26f, kRed},
                                   {0.62f, 0.3f, kWhite},
                                   {0.34f, 0.33f, kRed},
                                   {0, 0.36f, kYellow}},
                                  16);
    // The lathe builds the face pointing up, so it is turned forward before being copied to the
    // back.
    return FrontAndBack(face.Aim(kForward));
}

} // namespace

std::vector<Model> Boosters() {
    return {GateFrame(),
            PickupStand(),
            Token("health", Heart()),
            Token("repair", Spanner()),
            Token("damage", Burst()),
            Token("rate", Lightning()),
            Token("speed", Chevrons()),
            Token("bullets", Bullets()),
            Token("range", Target())};
}

} // namespace art::world
