/*
 * Models the town's buildings, machines and street furniture out of simple solids and flat panels.
 * Small builders for windows, cogs, clock faces and spires are shared by the larger props, which
 * stand around the origin with their front towards +z. Flat details sit slightly in front of the
 * wall behind them, so a change to a wall's size has to be carried over to their offsets.
 * GearWorks and Airship return contraptions, as they have parts that move; the others are plain
 * meshes.
 */
#include "world/TownProps.h"

#include "world/Dice.h"
#include "world/Parts.h"

namespace art::world::town {
namespace {

using namespace palette;

constexpr Color kStone = Hex(0x948CCC);
constexpr float kStorey = 3.6f;

/// An arched window with a bar across, its sill at y 0.
Mesh Window(bool isLit) {
    const Mesh pane = Polygon(Archway({1.3f, 2}, 3));
    const Mesh bars = Panel({0.14f, 1.9f}).Move({0, 0.95f, 0.04f}) + Panel({1.3f, 0.14f}).Move({0, 1, 0.04f});
    // A dark window goes without its bars.
    if (!isLit) return pane.Paint(Hex(0x34408A));
    return pane.Gradient(Hex(0xFFA43C), kLamp).Glow() + bars.Paint(kWroughtIron);
}

/// Lamplight from the street warms the foot of a wall, and the night cools its top.
Mesh Lamplit(const Mesh& walls, Color color) {
    // The blend runs from y 0 to y 5 of the mesh as given, so walls must be at their final height
    // before they are lit.
    return walls.Paint([color](Vec3 at) { return Mix(Mix(color, kLamplight, 0.4f), Darker(color, 0.12f), at.y / 5); });
}

/// A spoked gear wheel that faces +z.
Mesh Cog(int teeth, float radius, Color color) {
    // The wheel is built with a radius of about 1 and scaled at the end. Teeth start at 0.76,
    // inside the rim's 0.82, and their tips reach 1.02.
    const Mesh tooth = Block({2.9f / teeth, 0.26f, 0.2f}).Taper(0.65f).Move({0, 0.76f, 0});
    const Mesh rim = Lathe({{0.82f, -0.1f}, {0.82f, 0.11f}, {0.6f, 0.11f}, {0.6f, -0.1f}}, teeth).Aim(kForward);
    // Each panel spans the whole wheel, so three make six arms. Their ends at 0.65 run into the
    // rim, which begins at 0.6.
    const Mesh spokes = Panel({0.16f, 1.3f}).Around(3, kForward).Move({0, 0, 0.05f});
    const Mesh hub =
        BandedLathe({{0.26f, 0, color}, {0.22f, 0.16f, color}, {0.12f, 0.16f, color}, {0, 0.26f, kChrome}}, 6);
    const Mesh wheel = (rim + tooth.Around(teeth, kForward) + spokes).Gradient(color, Lighter(color, 0.35f));
    return (wheel + hub.Aim(kForward)).Scale(radius);
}

Mesh ClockFace(float radius) {
    const Mesh hand = Polygon({{-0.07f, 0}, {0, -0.15f}, {0.07f, 0}, {0, 0.72f}});
    // One outline serves for both hands: the second is widened by 1.3 and shortened from 0.72 to
    // about 0.5.
    const Mesh marks = Polygon({{-0.06f, 0.92f}, {0, 0.72f}, {0.06f, 0.92f}}).Around(8, kForward) +
                       hand.Rotate({0, 0, -60}) + hand.Scale({1.3f, 0.7f, 1}).Rotate({0, 0, 55});
    const Mesh face = Ring(1, 1.2f, 14).Paint(kBrass) + Fan(Circle(1, 14), Hex(0xFFFBE0), Hex(0xFFD878)).Glow();
    // The gap of 0.06 is added after scaling, so it is the same on a small face as on a large one.
    return face.Scale(radius) + marks.Scale(radius).Paint(kWroughtIron).Move({0, 0, 0.06f});
}

// The ball sits on the tip, so the whole is 0.45 taller than `height`.
Mesh Spire(float radius, float height, Color color, int sides) {
    return Lathe({{radius, 0}, {0.45f * radius, 0.35f * height}, {0, height}}, sides)
               .Gradient(color, Lighter(color, 0.25f)) +
           Sphere(0.45f, 4).Paint(kBrass).Move({0, height, 0});
}

Mesh Steam() {
    const Mesh puff = Sphere(1, 6).Gradient(Hex(0x9C98DC), Hex(0xE4E0FF));
    return puff.Scale(0.8f) + puff.Scale(1.25f).Move({0.8f, 1.6f, 0});
}

Mesh Bulb(float radius, Color color) {
    // Two-sided, as a flat disc would otherwise vanish when seen from behind.
    return Disc(radius, 6).Paint(color).Glow().TwoSided();
}

} // namespace

Mesh House(const HouseStyle& style) {
    constexpr float kHalf = 3.3f;
    // Two storeys give 7.8. The extra 0.6 matches the wall panels, each of which is that much
    // taller than its storey and overlaps the next.
    const float eaves = style.storeys * kStorey + 0.6f;
    // Seeded from the style, so a house has the same lit windows each time it is built, while
    // another wall colour can light others.
    Dice dice(style.storeys + static_cast<unsigned>(255 * style.walls.r));
    Mesh house;
    for (int storey = 0; storey < style.storeys; ++storey) {
        const float floor = storey * kStorey;
        // The ground floor is set back by 0.35, so the upper storeys jut out over it.
        const float half = kHalf - (storey == 0 ? 0.35f : 0);
        Mesh side = Lamplit(Panel({2 * half, kStorey + 0.6f}).Move({0, floor + kStorey / 2 + 0.3f, half}), style.walls);
        if (storey > 0) side += Panel({2 * half + 0.2f, 0.45f}).Paint(kWroughtIron).Move({0, floor, half + 0.1f});
        // Left, front and right only. There is no back wall, because Roadside turns the front
        // towards the camera.
        for (const float turn : {-90.0f, 0.0f, 90.0f}) {
            // Lowered by 1 to undo the height of the sills that all openings get below, which puts
            // its foot on the ground.
            const Mesh door = Polygon(Archway({1.7f, 2.9f}, 3)).Paint(Darker(style.roof, 0.2f)).Move({0, -1, 0});
            const Mesh left = storey == 0 && turn == 0 ? door : Window(dice.Between(0, 1) < 0.75f);
            const Mesh openings = left.Move({-1.4f, 0, 0}) + Window(true).Move({1.4f, 0, 0});
            house += (side + openings.Move({0, floor + 1, half + 0.16f})).Rotate({0, turn, 0});
        }
    }
    const Outline roof = Symmetric({{0, 4.3f}, {1.8f, 1.5f}, {4.1f, -0.7f}, {4.3f, -0.1f}, {2.2f, 2}, {0, 5.3f}});
    const Mesh gable = Polygon(Symmetric({{0, 0}, {kHalf, 0}, {1.8f, 1.6f}, {0, 4.4f}})).Paint(style.walls) +
                       Polygon(Gear(6, 1.35f, 1)).Paint(kBrass).Move({0, 1.4f, 0.18f}) +
                       Disc(0.68f, 8).Paint(kLamp).Glow().Move({0, 1.4f, 0.24f});
    const Mesh chimney = Block({1, 3.6f, 1}).Taper(1.35f).Coat(kCopper).Move({2.1f, 1.2f, 0.6f});
    house += (Extrude(roof, 2 * kHalf + 1.2f).Gradient(Darker(style.roof, 0.15f), Lighter(style.roof, 0.2f)) +
              gable.Move({0, 0, kHalf}) + chimney)
                 .Move({0, eaves, 0});
    // A shear keeps every wall flat, so that the windows stay on it.
    return house.Deform([&](Vec3 at) {
        // The shift grows with height and is 0 on the ground, so the house keeps its footprint.
        // With a lean of 0.9 and eaves at 7.8, a point 3.9 up moves 0.45 sideways. The second term
        // tilts the floors: the eaves at x 3.3 rise by about 0.18.
        return Vec3(at.x + style.lean * at.y / eaves, at.y + 0.06f * style.lean * at.x * at.y / eaves, at.z);
    });
}

Mesh Turret(Color walls, Color roof) {
    const Mesh shaft = Lathe({{2.9f, 0}, {2.5f, 5}, {2.5f, 10}, {3.2f, 11}, {3.2f, 14.5f}}, 8);
    // An eighth of a circle is 45 degrees, so 22.5 turns a window from a corner to the middle of a
    // side. There the wall is nearer than its corners: 3.2 * cos(22.5) is 2.96, just behind the
    // window's 3.02.
    const auto windows = [](float y, float radius) { return Window(true).Move({0, y, radius}).Rotate({0, 22.5f, 0}); };
    return Lamplit(shaft, walls) + windows(11.6f, 3.02f).Around(8) + windows(6, 2.38f).Around(4) +
           Spire(4.1f, 7.5f, roof, 8).Move({0, 14.3f, 0});
}

Mesh ClockTower() {
    const Mesh shaft = Lamplit(Block({5.6f, 5, 5.6f}) + Block({4.8f, 9, 4.8f}).Move({0, 5, 0}), kStone);
    const Mesh head = RoundedBox({7, 7, 7}, 0.6f).Coat(Hex(0xA85A78)).Move({0, 16.5f, 0});
    // One side is dressed and then repeated four times. Its parts stand 0.05 in front of the head
    // at 3.5, the shaft at 2.4 and the base at 2.8.
    const Mesh side = ClockFace(2.4f).Move({0, 16.5f, 3.55f}) +
                      Window(true).Scale(1.2f).Row(2, {0, 3.6f, 0}).Move({0, 7.8f, 2.45f}) +
                      Polygon(Archway({2.4f, 3.6f})).Gradient(kLamp, kOrange).Glow().Move({0, 0, 2.85f});
    // Turned by 45 degrees to line up with the square head. Its sides are then 4.1 from the middle
    // and overhang the head by 0.6.
    return shaft + head + side.Around(4) + Spire(5.8f, 8, kVerdigris, 4).Rotate({0, 45, 0}).Move({0, 19.9f, 0});
}

Contraption GearWorks() {
    return {Block({11, 1.2f, 4}).Coat(kStone) + Block({1, 11, 0.8f}).Paint(kWroughtIron).Move({3.3f, 0, -1}),
            {Turning(Cog(12, 5.2f, kBrass), {-1.2f, 4.8f, 0}, kForward, 2),
             Turning(Cog(8, 3.2f, kCopper).Rotate({0, 0, 12}), {3.3f, 11, 0}, kForward, -3),
             Turning(Cog(8, 2.3f, Lighter(kVerdigris, 0.2f)), {4, 2.6f, 1.2f}, kForward, -3)}};
}

Mesh Boiler() {
    // The profile ends at 11.4, below the brass lip at 11.6, which leaves the chimney's mouth
    // sunken and dark.
    const Mesh tank = BandedLathe({{3.3f, 0, kIron},
                                   {3.3f, 0.9f, kIron},
                                   {3.2f, 4.4f, kCopper},
                                   {3.3f, 5.1f, kBrass},
                                   {2.7f, 6.9f, kCopper},
                                   {0.9f, 8, kCopper},
                                   {0.8f, 11, kIron},
                                   {1.2f, 11.6f, kBrass},
                                   {0, 11.4f, kInk}},
                                  10);
    const Mesh furnace = Polygon(Archway({2.4f, 2.5f})).Gradient(kLamp, kRed).Glow() +
                         Panel({0.2f, 2.3f}).Row(3, {0.6f, 0, 0}).Paint(kInk).Move({0, 1.1f, 0.04f});
    const Mesh pipe = Tube({{2.6f, 5.8f, 0}, {4, 5.8f, 0}, {4.7f, 5, 0}, {4.7f, 0, 0}}, {0.55f}, 5).Paint(kVerdigris);
    return tank + furnace.Move({0, 0.5f, 3.2f}) + ClockFace(0.9f).Move({0, 4.9f, 3.25f}) + pipe.Mirrored() +
           Steam().Move({0, 12.6f, 0});
}

Mesh Pipes() {
    const Mesh bend =
        Tube({{-2, 0, 0}, {-2, 2.8f, 0}, {-1.2f, 3.7f, 0}, {1.2f, 3.7f, 0}, {2, 2.8f, 0}, {2, 0, 0}}, {0.6f}, 6);
    const Mesh flange = Lathe({{0.9f, 0}, {0.9f, 0.6f}, {0.5f, 0.7f}}, 6).Paint(kBrass).Move({2, 0, 0});
    // Placed at z 0.75, clear of the pipe's radius of 0.6.
    const Mesh valve = Ring(0.65f, 0.95f, 8) + Panel({0.2f, 1.5f}) + Panel({1.5f, 0.2f});
    return bend.Coat(kCopper) + flange.Mirrored() + valve.Paint(kRed).Move({0, 3.7f, 0.75f});
}

Mesh Observatory() {
    const Mesh telescope = BandedLathe(
        {{0.6f, 0, kBrass}, {0.8f, 6, kBrass}, {1.1f, 6.1f, kCopper}, {1.2f, 7.6f, kCopper}, {0, 7.4f, kCyan}}, 7);
    // With 12 sides, 15 degrees is half a side, which sets each window in the middle of one.
    return Lamplit(Lathe({{4.8f, 0}, {4.5f, 7}, {5, 7.6f}, {4.4f, 7.7f}}, 12), kStone) +
           Dome({4.4f, 4.4f, 4.4f}, 12).Coat(kVerdigris).Move({0, 7.6f, 0}) +
           Window(true).Scale(1.3f).Move({0, 3, 4.58f}).Rotate({0, 15, 0}).Around(12) +
           telescope.Aim({-0.7f, 0.7f, 0.4f}).Move({0, 8, 0});
}

Contraption Airship() {
    const Mesh envelope = Lathe({{0, -6}, {1.9f, -4}, {2.9f, -0.5f}, {2.7f, 2.8f}, {1.5f, 5}, {0, 5.6f}}, 10)
                              .Stripes(Hex(0xC8508A), Hex(0xE8C8B8), 10);
    const Mesh fin =
        Polygon({{1, -3.6f}, {3.2f, -5.2f}, {3.2f, -6.6f}, {0, -5.6f}}).TwoSided().Mirrored().Paint(kBrass);
    const Mesh gondola = Block({3.4f, 1.3f, 1.4f}).Taper(1.25f).Coat(kCopper) +
                         Bulb(0.32f, kLamp).Row(3, {1, 0, 0}).Move({0, 0.7f, 0.9f});
    // The envelope and fins are made upright and laid along x together, while the gondola keeps
    // its own direction. The frame is empty, so the whole ship floats as one part.
    return {{}, {Floating(((envelope + fin).Aim(kRight) + gondola.Move({0.4f, -4, 0})).Move({0, 21, 0}))}};
}

Mesh Fountain() {
    const Mesh basin = Lathe({{3.6f, 0}, {3.7f, 1.1f}, {3.1f, 1.1f}, {3.1f, 0.7f}}, 10) +
                       Lathe({{0.6f, 0.7f}, {0.4f, 2.4f}, {1.7f, 3.2f}}, 8);
    // The pool's radius of 3.2 runs slightly into the wall, whose inside is at 3.1, so no gap
    // shows at the edge. Its level of 0.8 lies between the basin's floor and rim.
    const Mesh water = LaidDown(Fan(Circle(3.2f, 10), Hex(0xB8FAFF), Hex(0x2C9CE0))).Move({0, 0.8f, 0}) +
                       Lathe({{1.7f, 3.2f}, {0.35f, 3.4f}, {0.3f, 4.6f}, {0.8f, 5.2f}, {0, 5.7f}}, 8)
                           .Gradient(Hex(0x48BCF0), Hex(0xD8FCFF));
    return basin.Coat(kStone) + water.Glow();
}

Mesh StreetLamp() {
    // The pole ends at y 6, where the glass begins and where Town hangs its strings of lights.
    const Mesh pole = Lathe({{0.55f, 0}, {0.22f, 1.2f}, {0.17f, 6}}, 4, 100) + Cone(0.9f, 0.7f, 6).Move({0, 7.5f, 0});
    return pole.Gradient(kWroughtIron, kVerdigris) +
           Lathe({{0.4f, 6}, {0.8f, 7.5f}}, 6).Gradient(Hex(0xFFFBE0), kLamplight).Glow();
}

Mesh LanternTree() {
    Mesh tree = Post(0.35f, 3.5f, 4).Paint(kWroughtIron) +
                Sphere(2.4f, 9).Gradient(Hex(0x1C4C78), Hex(0x3CB4A0)).Move({0, 5.2f, 0});
    // These points lie about 2.5 from the crown's middle, just outside its radius of 2.4, and all
    // on the front.
    for (Vec3 at : Path{{-1.3f, 4.9f, 2.1f}, {0.3f, 6.3f, 2.2f}, {1.3f, 4.6f, 2.1f}, {-0.9f, 7.1f, 1.3f}})
        tree += Bulb(0.28f, kLamp).Move(at);
    return tree;
}

Mesh Planter() {
    return Lathe({{0.8f, 0}, {1.1f, 1.1f}}, 6).Coat(kCopper) +
           Dome({1.3f, 1.8f, 1.3f}, 7).Gradient(Hex(0x1C5C78), Hex(0x48C098)).Move({0, 1, 0});
}

Mesh SpareCog() {
    // The middle is lower than the radius, so the wheel looks half sunk. SeenFromRoad drops the
    // triangles that are wholly underground.
    return Cog(8, 1.9f, kBrass).Rotate({-15, 0, 0}).Move({0, 1.1f, 0});
}

Mesh FairyLights(Vec3 from, Vec3 to, int bulbs) {
    constexpr float kSag = 1.4f;
    constexpr Color kColors[] = {kLamp, kPink, kCyan};
    Mesh lights = Rope(from, to, kSag, kWroughtIron);
    for (int i = 0; i < bulbs; ++i) {
        // The half step keeps bulbs off the posts: 9 bulbs sit at 1/18, 3/18 and so on to 17/18.
        // As 9 is a multiple of the three colours, the pattern carries on from one string to the
        // next.
        lights +=
            Bulb(0.3f, kColors[i % std::size(kColors)]).Move(OnRope(from, to, kSag, (i + 0.5f) / bulbs) - kUp * 0.25f);
    }
    return lights;
}

} // namespace art::world::town
