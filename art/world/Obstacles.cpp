/*
 * Builds the models of the obstacles that can stand on the road and returns them together from
 * Obstacles. Most builders add their parts into one mesh and pass it to Solid, which names and
 * shades it. Those made of four pieces go through Stack, which lays the base with Solid and adds
 * each piece as a mesh of its own. Ball and Roller put their models together directly, because
 * their bodies need a pivot in the middle. A new obstacle needs a builder here and an entry in the
 * list at the end.
 */
#include <cmath>

#include "world/Parts.h"
#include "world/World.h"

// Obstacles look alike from the front and from behind, so it does not matter which way a level turns them.

namespace art::world {
namespace {

using namespace palette;

constexpr Color kConcrete = Hex(0xC9CEDC);

// Puts the common prefix before the name, so "car" becomes "obstacle_car". The body is shaded as a
// whole, so parts added together before the call darken one another.
Model Solid(std::string name, const Mesh& body) {
    return Model("obstacle_" + name, body.Occluded());
}

/// Pieces are listed from the bottom up, and each has its origin in its middle. They are shaded one by one, so that
/// none shows the shadow of a piece that has gone.
Model Stack(std::string name, const Mesh& base, const std::array<Mesh, 4>& pieces) {
    // The array always holds four meshes. A shorter list would still compile and leave the last
    // ones empty.
    Model model = Solid(std::move(name), base);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The middle of the piece's bounds becomes its origin. A barrel from y 0.45 to 2.95 gets y
        // 1.7. The number in the name follows the order of the list, which is why the lowest piece
        // has to come first.
        const auto [low, high] = pieces[i].Extent();
        model.AddMesh("Piece" + std::to_string(i), pieces[i].Occluded(), (low + high) / 2.0f);
    }
    return model;
}

/// Paints slanting warning stripes across a mesh.
Mesh Hazard(const Mesh& mesh, Color ground, Color stripes, float width) {
    // Being of length 1, this direction makes `width` the true breadth of a stripe, measured
    // straight across it.
    const Vec3 slant = glm::normalize(Vec3(1, 0.7f, 0));
    // Counts the stripes needed on each side from the mesh's reach along +x. For a board reaching
    // 3.4 with stripes 1 wide that is 4, so slices run from -4 to 4. The mesh should be centred
    // and wider than it is tall, since whatever lies beyond the last slice is left out of the
    // result.
    const int reach = static_cast<int>(mesh.Extent().high.x / width) + 1;
    Mesh painted;
    for (int i = -reach; i < reach; ++i) {
        // Two cuts leave the slab between one stripe's edge and the next. The normals point away
        // from the slab, towards what is removed.
        const Mesh slice = mesh.Cut(slant * (i * width), -slant).Cut(slant * ((i + 1) * width), slant);
        // The test is against 0 because the remainder of a negative odd number is -1, not 1.
        painted += slice.Paint(i % 2 == 0 ? ground : stripes);
    }
    return painted;
}

Mesh Beacon() {
    return Post(0.42f, 0.3f, 8).Paint(kIron) +
           Dome({0.45f, 0.75f, 0.45f}, 8).Gradient(kOrange, kLamp).Glow().Move({0, 0.3f, 0});
}

Mesh Pallet(float width) {
    // The planks' top is at 0.2 + 0.25 = 0.45. Barrels and WoodBox place their lowest pieces by
    // that height, so a change here must be carried over to them.
    return Block({width, 0.25f, 0.85f}).Row(3, {0, 0, 1.1f}).Move({0, 0.2f, 0}).Coat(kWood) +
           Block({0.5f, 0.2f, 3}).Row(2, {width - 1, 0, 0}).Paint(kLeather);
}

Mesh Spike(float radius, float length) {
    return Cone(radius, length, 6).Gradient(kTin, kWhite);
}

Mesh AngryEyes() {
    // The arc runs from 200 to 380 degrees, the lower half of an oval turned by 20. Its straight
    // upper edge therefore slopes down towards the nose, which gives the scowl once the eye is
    // mirrored.
    const Mesh eye = Polygon(Arc({0.55f, 0.6f}, 200, 380, 6)).Paint(kLamp).Glow() +
                     Disc(0.17f, 8).Paint(kInk).Move({-0.05f, -0.2f, 0.02f});
    return eye.Move({0.68f, 0, 0}).Mirrored();
}

Model Barrier() {
    // The stripes are cut once and both boards are scaled from this one, to depths of 0.96 and 2.
    // The underside is taken off before the cutting.
    const Mesh board = Hazard(Box({6.8f, 1.1f, 0.4f}).WithoutFacing(-kUp), kCream, kRed, 1);
    const Mesh trestle = FrontAndBack(Rod({0, 0, 1.2f}, {0, 3.6f, 0}, 0.26f, 5)).Paint(kTin) +
                         Block({0.9f, 0.45f, 3}).Taper(0.85f).Paint(kIron) + Beacon().Move({0, 3.5f, 0});
    return Solid("barrier", board.Scale({1, 1, 2.4f}).Move({0, 2.95f, 0}) +
                                board.Scale({1, 0.8f, 5}).Move({0, 1.45f, 0}) + trestle.Move({2.6f, 0, 0}).Mirrored());
}

Model Tyres() {
    const auto tyre = [](int level, Color wall) {
        const Mesh shape = BandedLathe({{2.1f, 0, kRubber},
                                        {2.6f, 0.3f, kRubber},
                                        {2.6f, 0.85f, wall},
                                        {2.15f, 1.15f, kRubber},
                                        {1.35f, 1.1f, Lighter(kRubber, 0.16f)},
                                        {1.2f, 0.1f, kInk}},
                                       13);
        // Tyres shift by 0.16 to alternate sides for an untidy pile. A tyre is 1.15 tall but the
        // step is 1.1, so each sinks slightly into the one below, and the first sinks into the
        // base, leaving no slit of light.
        return shape.Move({level % 2 == 0 ? -0.16f : 0.16f, 0.15f + 1.1f * level, 0});
    };
    return Stack("tyres", Lathe({{3, 0}, {2.8f, 0.2f}, {0, 0.2f}}, 13).Paint(kIron),
                 {tyre(0, kRed), tyre(1, kCream), tyre(2, kRed), tyre(3, kCream)});
}

Model Stone() {
    constexpr Color kGranite = Hex(0xB4C0CC);
    // Each rock here has its own seed, since the seed decides where a boulder bulges and equal
    // ones would repeat the shape.
    const Mesh rock = Boulder({2.5f, 4.3f, 2.2f}, kGranite, 4, 12).Taper(0.9f).Smooth(30);
    return Solid("stone", rock.PaintBeyond({0, 3.9f, 0}, {0.25f, 1, 0}, Hex(0x7CC858)) +
                              Boulder({1.4f, 2.1f, 1.5f}, kGranite, 5, 8).Move({2.2f, 0, -0.8f}) +
                              Boulder({1.2f, 1.4f, 1.2f}, kGranite, 7).Move({-2.3f, 0, 1}) +
                              Boulder({0.8f, 0.9f, 0.8f}, kGranite, 9).Move({-1.6f, 0, -2}));
}

Model Walls() {
    const auto course = [](int level) {
        // Both layouts add up to 6.6, from x -3.3 to 3.3. Joints fall at -1.1 and 1.1 in even
        // courses and at -2.2, 0 and 2.2 in odd ones, so they never line up from one course to the
        // next.
        const std::vector<float> widths =
            level % 2 == 0 ? std::vector<float>{2.2f, 2.2f, 2.2f} : std::vector<float>{1.1f, 2.2f, 2.2f, 1.1f};
        Mesh bricks;
        float x = -3.3f;
        // The step adds the width of the brick just laid and then moves on to the next, so x is
        // always the left edge of the current brick.
        for (size_t i = 0; i < widths.size(); x += widths[i++]) {
            // The remainder is 0, 1 or 2, which gives a mix of 0, 0.5 or 1. The bottom course gets
            // 0, 1 and 0.5.
            const Color clay = Mix(Hex(0xD2503C), Hex(0xF0875A), (level + 2 * i) % 3 / 2.0f);
            // Each brick is 0.1 narrower than its place. The cream box behind, less deep than the
            // bricks, shows through the gaps as mortar.
            bricks += Extrude(Rectangle({widths[i] - 0.1f, 1}), 1.9f, 0.14f).Coat(clay).Move({x + widths[i] / 2, 0, 0});
        }
        // Courses are 1.08 apart and bricks 1 tall, which leaves a joint of 0.08. The mortar box
        // is as tall as the step, so it has no gaps between courses. It belongs to its course and
        // goes when that piece goes.
        return (bricks + Box({6.3f, 1.08f, 1.55f}).Paint(kCream).Move({0, -0.1f, 0}))
            .Move({0, 0.95f + 1.08f * level, 0});
    };
    return Stack("walls", RoundedBox({7.2f, 0.5f, 2.6f}, 0.18f).Grounded().Coat(kConcrete),
                 {course(0), course(1), course(2), course(3)});
}

Model Barrels() {
    const auto barrel = [](Color color, float x, float y) {
        return Barrel(1.1f, 2.5f, color, kCream, 10).Move({x, y, 0});
    };
    // Three barrels stand side by side, 2.2 apart, which is twice their radius. The fourth rests
    // on the middle one at 0.45 + 2.5 = 2.95 and comes last, as Stack asks.
    return Stack(
        "barrels", Pallet(6.8f),
        {barrel(kOrange, 0, 0.45f), barrel(kRed, -2.2f, 0.45f), barrel(kRed, 2.2f, 0.45f), barrel(kRed, 0, 2.95f)});
}

Model Ball() {
    constexpr float kRadius = 2.6f;
    const Mesh ball = Sphere(kRadius, 18).Stripes(kRed, kCream, 6);
    const Mesh cap = Lathe({{0.95f, kRadius - 0.2f}, {0.8f, kRadius + 0.05f}, {0, kRadius + 0.12f}}, 12).Paint(kGold);
    Model model("obstacle_ball");
    // The ball is raised by its radius to rest on the ground, and the pivot is given at that same
    // height so that it can turn about its middle. It is not shaded, as shade fixed to the mesh
    // would go round with it.
    model.AddMesh("Body", (ball + cap + cap.Scale({1, -1, 1})).Aim({1, 0.5f, 0.6f}).Move({0, kRadius, 0}),
                  {0, kRadius, 0});
    return model;
}

Model Roller() {
    // The spikes reach 1.25 + 0.85 = 2.1 from the axle, so at this height their tips just touch
    // the ground. Longer spikes need a higher axle.
    const Vec3 axle{0, 2.1f, 0};
    const Mesh ring = Spike(0.42f, 0.85f).Move({0, 1.25f, 0}).Around(6, kRight);
    const Mesh drum = BandedLathe({{0, -2.9f, kIron},
                                   {1.1f, -2.9f, kIron},
                                   {1.4f, -2.6f, kGold},
                                   {1.4f, -0.9f, kRed},
                                   {1.4f, 0.9f, kCream},
                                   {1.4f, 2.6f, kRed},
                                   {1.1f, 2.9f, kGold},
                                   {0, 2.9f, kIron}},
                                  12)
                          .Aim(kRight);
    // The outline is drawn facing +z and turned to stand at the drum's end. At x 3.25 and 0.6
    // thick, its inner side is at 2.95, just clear of the drum's end at 2.9.
    const Mesh cheek =
        Extrude(Symmetric({{0, 0}, {1.6f, 0}, {0.7f, 2.5f}, {0, 2.85f}}), 0.6f, 0.12f).Rotate({0, 90, 0}).Coat(kIron) +
        Beacon().Scale(0.8f).Move({0, 2.7f, 0});
    Model model("obstacle_roller");
    // Spikes sit 60 degrees apart in a ring, and the middle ring is turned by 30 to fall between
    // those of the outer two. The frame is a mesh of its own, so the drum can turn without it.
    model.AddMesh("Body", (drum + ring.Row(2, {3.5f, 0, 0}) + ring.Rotate({30, 0, 0})).Move(axle), axle);
    model.AddMesh("Frame", cheek.Move({3.25f, 0, 0}).Mirrored().Occluded());
    return model;
}

Mesh Crate(Color wood) {
    constexpr float kHalf = 1.25f;
    // The slats lie 0.02 off the face and the diagonal brace 0.06, so that neither flickers
    // against what is behind it.
    const Mesh inset =
        Panel({1.8f, 0.56f}).Row(3, {0, 0.62f, 0}).Paint(Darker(wood, 0.22f)).Move({0, 0, kHalf + 0.02f}) +
        Panel({2.5f, 0.38f}).Rotate({0, 0, 45}).Paint(Lighter(wood, 0.15f)).Move({0, 0, kHalf + 0.06f});
    // The inset goes round the four sides, and one more is tipped up to face the sky. The
    // underside has none.
    return RoundedBox(Vec3(2 * kHalf), 0.14f).Coat(wood) + inset.Around(4) + inset.Rotate({-90, 0, 0});
}

Model WoodBox() {
    // A crate is turned before it is moved, so it twists about its own middle and stays in its
    // place.
    const auto crate = [](Color wood, Vec3 at, float turn) { return Crate(wood).Rotate({0, turn, 0}).Move(at); };
    constexpr Color kPine = Hex(0xE8A850);
    // Crates are 2.5 tall around their middles, so 1.7 rests the lower pair on the pallet's top at
    // 0.45 and 4.2 rests the upper pair on them.
    return Stack("woodbox", Pallet(6),
                 {crate(kWood, {-1.35f, 1.7f, 0}, 3), crate(kPine, {1.35f, 1.7f, 0}, -4),
                  crate(kPine, {-1.4f, 4.2f, 0}, -9), crate(kWood, {1.35f, 4.2f, 0}, 10)});
}

Model Barricade() {
    const Mesh stake =
        BandedLathe({{0, -2.4f, kWood}, {0.42f, -2.4f, kWood}, {0.42f, 1.7f, kLeather}, {0, 2.9f, kCream}}, 6);
    const Mesh cross = FrontAndBack(stake.Rotate({36, 0, 0})).Row(4, {1.7f, 0, 0});
    const Mesh beam = Cylinder(0.55f, 7, 8).Centered().Aim(kRight).Coat(kWood);
    const Mesh sign =
        Extrude(Circle(1.15f, 3), 0.2f, 0.05f).Rotate({0, 0, 90}).Paint(kRed) +
        (Panel({0.22f, 0.6f}).Move({0, 0.25f, 0.12f}) + Panel({0.22f, 0.2f}).Move({0, -0.27f, 0.12f})).Paint(kCream);
    // Everything is built around the beam, which lies at the origin with the stakes reaching below
    // it. Grounded has to come last, on the whole sum, so that all the parts rise together.
    return Solid("barricade", (cross + beam + FrontAndBack(sign.Move({0, 0, 1.1f}))).Grounded());
}

Model ConcreteBarricade() {
    const Outline profile = Symmetric({{0, 0}, {1.4f, 0}, {1.4f, 0.6f}, {0.65f, 1.4f}, {0.55f, 3}, {0, 3}});
    const Mesh block = Extrude(profile, 7, 0.15f).Rotate({0, 90, 0}).Coat(kConcrete);
    // A single box passes right through the block. At 1.4 deep it is thicker than the block is at
    // that height, about 1.2, so it shows as a plate on both faces.
    const Mesh plate = Hazard(Box({6.4f, 1.15f, 1.4f}), kYellow, kRubber, 0.7f).Move({0, 2.15f, 0});
    return Solid("barricade2", block + plate + Beacon().Move({2.6f, 3, 0}).Mirrored());
}

/// A clown's car, broken down across the road.
Model Car() {
    const Mesh body = RoundedBox({6.8f, 1.8f, 3.2f}, 0.75f, 2).Coat(kViolet).Move({0, 1.6f, 0});
    const Mesh cabin = RoundedBox({3.7f, 2.2f, 2.8f}, 0.6f).Coat(kCream).Move({-0.4f, 3, 0});
    const Mesh glass = Polygon(RoundedRectangle({1.15f, 0.9f}, 0.2f, 1))
                           .Row(2, {1.35f, 0, 0})
                           .Gradient(kNavy, kCyan)
                           .Move({-0.4f, 3.05f, 1.42f});
    const Mesh wheel =
        BandedLathe({{0.95f, 0, kRubber}, {0.95f, 0.5f, kRubber}, {0.55f, 0.65f, kRubber}, {0, 0.8f, kYellow}}, 10)
            .Aim(kForward);
    // One side of the car is made here, and FrontAndBack gives the other. Flat pieces sit 0.02 off
    // the bodywork, and the wheels' height equals their radius.
    const Mesh side = glass + wheel.Row(2, {4, 0, 0}).Move({0, 0.95f, 1.15f}) +
                      Polygon(Star(5, 0.5f, 0.24f)).Paint(kYellow).Move({0, 1.65f, 1.62f}) +
                      Sphere(0.42f, 6).Paint(kLamp).Glow().Move({3.15f, 2, 0.9f});
    const Mesh bumpers = RoundedBox({0.55f, 0.5f, 3.2f}, 0.2f).Paint(kChrome).Move({3.4f, 1, 0}).Mirrored();
    return Solid("car", body + cabin + FrontAndBack(side) + bumpers + Beacon().Move({-0.4f, 4.05f, 0}));
}

Model Spikes() {
    const Mesh bed = Hazard(Box({7, 0.7f, 3.6f}), kYellow, kRubber, 0.7f).Grounded().WithoutFacing(-kUp) +
                     RoundedBox({6.5f, 0.6f, 3.1f}, 0.2f).Coat(kIron).Move({0, 0.7f, 0});
    // Spikes start at y 1, the top of the iron plate at 0.7 + 0.3.
    const auto spike = [](float length) {
        return BandedLathe({{0.62f, 0, kRed}, {0.52f, 0.35f, kRed}, {0, length, kChrome}}, 7).Move({0, 1, 0});
    };
    // The four tall spikes stand at x -2.4, -0.8, 0.8 and 2.4. The rows of three before and behind
    // stand at -1.6, 0 and 1.6, in the gaps between them.
    return Solid("spikes", bed + spike(2.7f).Row(4, {1.6f, 0, 0}) +
                               FrontAndBack(spike(1.9f).Row(3, {1.6f, 0, 0}).Move({0, 0, 0.95f})));
}

Model Mine() {
    const Mesh shell = Sphere(2, 14).Gradient(kRubber, Hex(0x66709A));
    const Mesh horn = BandedLathe({{0.4f, 1.85f, kTin}, {0.26f, 2.5f, kTin}, {0.38f, 2.6f, kRed}, {0, 2.95f, kRed}}, 5);
    // Four horns lean at 45 degrees towards the diagonals, which leaves the front and back clear
    // for the faces. Two more point out almost level.
    const Mesh horns = horn.Rotate({0, 0, 45}).Rotate({0, 45, 0}).Around(4) + horn.Rotate({0, 0, 88}).Mirrored();
    const Mesh base = Lathe({{2.5f, 0}, {2.3f, 0.55f}, {1.2f, 0.8f}}, 12).Stripes(kYellow, kRubber, 12);
    // The flat eyes are fitted to the round shell while both are still centred on the origin. The
    // lift in the next statement must come after this.
    const Mesh face = AngryEyes().Move({0, 0.55f, 0}).Onto(shell, 0.14f);
    return Solid("mine", base + (shell + horns + FrontAndBack(face) + Beacon().Move({0, 1.9f, 0})).Move({0, 2.2f, 0}));
}

} // namespace

std::vector<Model> Obstacles() {
    return {Barrier(),           Tyres(), Stone(),  Walls(), Barrels(), Ball(), Roller(), WoodBox(), Barricade(),
            ConcreteBarricade(), Car(),   Spikes(), Mine()};
}

} // namespace art::world
