/*
 * Builds the fairground's props in code, as meshes put together from lathed, extruded and flat
 * pieces that are painted, moved and added up. Small builders in the unnamed namespace, such as
 * the roof, the porch and the horse, feed the public ones. A prop that stands still comes back as
 * a Mesh. One that moves comes back as a Contraption, which pairs a still mesh with a list of
 * parts wrapped by Turning, Riding or Floating. Nothing is kept between calls, so each call builds
 * its prop anew.
 */
#include "world/MeadowProps.h"

#include "world/Parts.h"

namespace art::world::meadow {
namespace {

using namespace palette;

/// A striped roof that sweeps up to a point, with a scalloped hem and a flag. Its eaves are at y 0.
Mesh Canopy(float radius, float height, Color color, int stripes) {
    // The roof is a polygon inside the circle, so half of one side is radius * sin(pi / stripes)
    // and the middle of a side lies radius * cos(pi / stripes) from the axis. For radius 5 and 16
    // stripes that gives 0.98 and 4.90, and one scallop spans one side exactly.
    const float stripe = radius * std::sin(kPi / stripes);
    const Mesh scallop = Polygon(Arc({stripe, 1}, 180, 360, 3)).Move({0, 0, radius * std::cos(kPi / stripes)});
    const Mesh roof = Lathe({{radius, 0}, {0.42f * radius, 0.42f * height}, {0, height}}, stripes);
    // The turn of half a step, 11.25 degrees for 16 stripes, brings the scallops from the corners
    // to the middles of the sides. Keep the number of stripes even, or two neighbours share a
    // colour where the round closes. The flag's foot is sunk 0.4 into the tip so that no gap
    // shows.
    return roof.Stripes(color, kCream, stripes) +
           scallop.Rotate({0, 180.0f / stripes, 0}).Around(stripes).Paint(kYellow) +
           Flag(2.4f, color).Move({0, height - 0.4f, 0});
}

// The wall leans in from 0.96 to 0.87 of the radius while the canopy keeps the full radius, so the
// hem hangs clear of the cloth below. The two colours are passed in the opposite order to the
// roof's, which sets cream wall stripes under coloured roof stripes.
Mesh Marquee(float radius, float wall, Color color, int stripes) {
    return Lathe({{0.96f * radius, 0}, {0.87f * radius, wall}}, stripes).Stripes(kCream, color, stripes) +
           Canopy(radius, radius, color, stripes).Move({0, wall, 0});
}

/// A porch with its curtains tied back.
Mesh Entrance(Color color) {
    // The porch is 2 deep with its front at z 1. The dark opening lies 0.03 ahead of that, since
    // two faces in one plane would flicker.
    const Mesh opening = Polygon(Symmetric({{0, 0}, {1.1f, 0}, {0.9f, 1.3f}, {0, 2.9f}})).Paint(Hex(0x43234F));
    return Extrude(Archway({3, 3.4f}), 2).Coat(color) + opening.Move({0, 0, 1.03f});
}

Mesh StarSign(float radius) {
    return Fan(Star(5, radius, radius / 2), kLamp, kGold).Glow();
}

// The cabin hangs from its origin: the body runs from y -2.9 to -0.9 and the roof tops out at 0.2.
// BigWheel can therefore place it by the point on the rim that carries it.
Mesh Cabin(Color color) {
    return BandedLathe({{0.7f, -2.9f, color}, {1.35f, -1.8f, color}, {1, -0.9f, Hex(0xD9F4FF)}}, 6) +
           Cone(1.55f, 1.1f, 6).Paint(color).Move({0, -0.9f, 0});
}

Mesh Horse(Color color) {
    // The side view has its head towards +x. Carousel moves the horse out along z before turning
    // it into place, so this direction becomes the one along the circle.
    const Outline side = {{-1.3f, -1},  {-0.6f, -0.35f}, {0.4f, -0.35f}, {1.2f, -0.9f}, {0.9f, 0.2f},  {1, 0.7f},
                          {1.5f, 0.6f}, {1.5f, 0.95f},   {0.7f, 1.5f},   {0.3f, 0.45f}, {-1.1f, 0.45f}};
    return Extrude(side, 0.6f).Paint(color);
}

Mesh Trunk(float height) {
    return Lathe({{0.85f, 0}, {0.5f, 0.9f}, {0.42f, height}}, 5, 80).Paint(kLeather);
}

} // namespace

Color Festive(int index) {
    constexpr Color kColors[] = {kCherry, kYellow, kSky, kPink, kMint, kOrange, kPlum};
    // The index wraps after seven colours, so 7 is cherry again. A negative index stays inside the
    // table, because std::size makes the remainder unsigned, but it does not count backwards
    // through the colours.
    return kColors[index % std::size(kColors)];
}

Mesh Tent(Color color) {
    // The porch runs from z 3.2 to 5.2 and the wall's foot has radius 4.8, so the back of the
    // porch is buried in the tent and its front stands out.
    return Marquee(5, 4.4f, color, 16) + Entrance(Darker(color, 0.1f)).Move({0, 0, 4.2f});
}

Mesh BigTop() {
    const Mesh turret = Marquee(2.3f, 6.5f, kSky, 8).Move({5, 0, 8.6f});
    // Scaled by 1.7, the porch reaches z 10.5 and its opening 10.55, so the star at 10.6 hangs
    // just ahead of both. Moving or scaling the porch means moving the star too.
    return Marquee(10, 6.5f, kCherry, 24) + turret.Mirrored() + Entrance(kPlum).Scale(1.7f).Move({0, 0, 8.8f}) +
           StarSign(2).Move({0, 7.4f, 10.6f});
}

// The cabins are parts of their own and not in the wheel's mesh, where they would tip upside down
// as it turned. Legs and platform form the still mesh.
Contraption BigWheel() {
    // Spokes and cabins both use this count, which keeps a cabin at the end of each spoke.
    constexpr int kCabins = 10;
    constexpr float kRadius = 10.5f;
    const Vec3 hub{0, 14.5f, 0};
    const Mesh wheel = Torus(kRadius, 0.42f, 20, 3).Aim(kForward).Paint(kCherry) +
                       Ring(5.6f, 6.3f, 20).Move({0, 0, 0.25f}).Paint(kYellow) +
                       Rod({0, 0, 0}, {kRadius, 0, 0}, 0.24f, 3).Around(kCabins, kForward).Paint(kCream) +
                       Disc(2.3f, 12).Paint(kCherry).Move({0, 0, 1.5f}) + StarSign(2).Move({0, 0, 1.6f});
    // One leg is mirrored to the other side and then to the back, which makes four. They meet the
    // axle 1 before and behind the hub, and their feet at x 5.5 and z 2.6 stay on the platform,
    // which reaches 6.5 and 3.5.
    const Mesh legs = FrontAndBack(Rod({5.5f, 0, 2.6f}, hub + kForward, 0.5f, 4).Mirrored()).Paint(kSky);
    Contraption ride{legs + Block({13, 0.9f, 7}).Coat(kCream), {Turning(wheel, hub, kForward, 1)}};
    for (int i = 0; i < kCabins; ++i) {
        // OnCircle takes a share of a full turn, so cabin 5 of 10 sits opposite cabin 0. Without
        // the cast the division would be between integers and put every cabin at share 0. The z of
        // 1 sets the cabins forward of the rim.
        ride.parts.push_back(
            Riding(Cabin(Festive(i)), hub, {OnCircle(static_cast<float>(i) / kCabins) * kRadius, 1}, 1));
    }
    return ride;
}

Contraption Carousel() {
    constexpr int kHorses = 6;
    Mesh carousel = BandedLathe({{5.8f, 0, kPlum}, {5.6f, 0.9f, kPlum}, {1.4f, 0.9f, kCream}}, 16) +
                    Lathe({{1.4f, 0.9f}, {1.4f, 7}}, 8).Stripes(kYellow, kCherry, 8) +
                    Canopy(6, 4.2f, kPink, 16).Move({0, 7.2f, 0});
    for (int i = 0; i < kHorses; ++i) {
        // Odd horses ride 1 higher than even ones. The pole is 7.2 tall and so ends at the
        // canopy's eaves.
        const Mesh ride = Post(0.14f, 7.2f, 3).Paint(kGold) + Horse(Festive(i + 2)).Move({0, 2.4f + i % 2, 0});
        // Moving comes before rotating: the horse goes out to 4.5 and is then swung round the
        // axis, 60 degrees further for each of the six. The other way round, all would stand in
        // one spot.
        carousel += ride.Move({0, 0, 4.5f}).Rotate({0, 360.0f * i / kHorses, 0});
    }
    // Floor, column, roof and horses are one mesh that turns as a whole, so the still mesh is left
    // empty.
    return {{}, {Turning(carousel, {}, kUp, 3)}};
}

Mesh HelterSkelter() {
    const Mesh tower = BandedLathe(
        {{3.4f, 0, kCream}, {3.1f, 3, kSky}, {2.8f, 6, kCream}, {2.5f, 9, kSky}, {2.2f, 12, kCream}, {2, 15, kSky}},
        10);
    Path slide = Helix(1, 12, 2.5f, 10);
    // Narrows the slide along with the tower. At height 0 the factor is 4.1 against a wall of
    // radius 3.4, and at height 12 it is 2.77 against 2.2. The lift of 0.5 is added after scaling,
    // so it has no say in the factor.
    for (Vec3& point : slide) point = point * Vec3(4.1f - point.y / 9, 1, 4.1f - point.y / 9) + kUp * 0.5f;
    return tower + Tube(slide, {0.8f}, 4).Paint(kCherry) + Canopy(3.2f, 3.6f, kCherry, 12).Move({0, 15, 0}) +
           Polygon(Archway({1.3f, 1.8f})).Paint(kNavy).Move({0, 12.2f, 2.2f});
}

Mesh Stall(Color color) {
    // Several of these numbers depend on one another. The panels at z 1.73 lie just ahead of the
    // counter's front at 1.7. The awning starts at height 6.6 and has come down to about 5.09
    // above the posts at z 1.6, so posts 5 tall end right beneath the cloth.
    Mesh stall = Block({5.2f, 1.8f, 3.4f}).Coat(color) + Block({5.7f, 0.3f, 3.9f}).Paint(kCream).Move({0, 1.8f, 0}) +
                 Panel({0.5f, 1.8f}).Row(4, {1.25f, 0, 0}).Paint(kCream).Move({0, 0.9f, 1.73f}) +
                 Block({5.2f, 6.2f, 0.3f}).Paint(Darker(color, 0.3f)).Move({0, 0, -1.6f}) +
                 Post(0.16f, 5, 3).Paint(kCream).Move({2.5f, 0, 1.6f}).Mirrored() +
                 Awning(6, 3.6f, color, 7).Move({0, 6.6f, -1.7f}) + StarSign(1.1f).Move({0, 7.3f, -1});
    for (int i = 0; i < 3; ++i)
        stall += Dome({0.6f, 1, 0.6f}, 5).Paint(Festive(i + 1)).Move({1.5f * (i - 1), 2.1f, 1.2f});
    return stall;
}

Mesh IceCreamKiosk() {
    const Mesh cornet = Lathe({{0.3f, 0}, {1.5f, 3.4f}}, 8).Stripes(kWood, Lighter(kWood, 0.3f), 8) +
                        Sphere(1.7f, 8).Coat(kPink).Move({0, 4, 0}) + Sphere(1.3f, 8).Coat(kCream).Move({0, 5.7f, 0}) +
                        Sphere(0.5f, 5).Paint(kCherry).Move({0, 7.2f, 0});
    // The box is 5.2 tall around its middle, so raising it by 2.1 leaves 0.5 below the ground,
    // which hides most of the rounded lower edge. Its top is at 4.7.
    const Mesh hut = RoundedBox({4.6f, 5.2f, 4}, 0.6f).Coat(kMint).Move({0, 2.1f, 0}) +
                     Panel({3.2f, 1.7f}).Paint(kNavy).Move({0, 2.5f, 2.03f}) +
                     Block({3.8f, 0.25f, 0.9f}).Paint(kCream).Move({0, 1.4f, 2.3f}) +
                     Awning(4, 1.2f, kPink, 5).Move({0, 4.4f, 2});
    // The cornet is tilted about its foot first and then set at 4.2, half a unit inside the roof,
    // so the tilt opens no gap.
    return hut + cornet.Rotate({0, 0, 10}).Move({0.3f, 4.2f, 0});
}

Mesh Caravan(Color color) {
    // The roof starts at 4.6, a little under the top of the walls at 4.7, to close the seam.
    const Mesh roof = Extrude(Arc({2.5f, 1.3f}, 0, 180, 5), 7.2f).Coat(kCream).Move({0, 4.6f, 0});
    const Mesh window = Panel({1.6f, 1.7f}).Paint(kYellow) + Panel({1.1f, 1.2f}).Paint(kNavy).Move({0, 0, 0.03f});
    // This is the right side alone, which Mirrored repeats on the left. Panels face +z when made,
    // so they are turned to face +x and set 0.03 off the wall at x 2. The wheels' height equals
    // their radius, which rests them on the ground.
    const Mesh side = window.Row(2, {2.8f, 0, 0}).Rotate({0, 90, 0}).Move({2.03f, 3.4f, 0}) +
                      CartWheel(1.2f, kCherry, kYellow).Row(2, {0, 0, 3.8f}).Move({2.2f, 1.2f, 0});
    return Block({4, 3.6f, 6.2f}).Coat(color).Move({0, 1.1f, 0}) + roof + side.Mirrored() +
           Polygon(Archway({1.7f, 2.9f})).Paint(kYellow).Move({0, 1.3f, 3.13f}) +
           Block({2, 0.9f, 1.2f}).Paint(kWood).Move({0, 0, 3.6f});
}

Contraption HotAirBalloon(Color color) {
    const Mesh envelope = Lathe({{0.9f, 2.6f}, {3.3f, 5.6f}, {4, 8}, {3.3f, 10.3f}, {1.8f, 11.5f}, {0, 11.9f}}, 12);
    const Mesh basket = Lathe({{0.7f, 0}, {1, 1.3f}, {0, 1.3f}}, 6).Paint(kWood) +
                        Rod({0.8f, 1.3f, 0}, {0.9f, 2.7f, 0}, 0.08f, 3).Mirrored().Paint(kLeather);
    // Envelope and basket are raised together by 11 and float as one part, with no still mesh.
    return {{}, {Floating((envelope.Stripes(color, kCream, 12) + basket).Move({0, 11, 0}))}};
}

Mesh Balloons(int firstColor) {
    const Vec3 places[] = {{-1, 5.4f, 0.2f}, {1, 5.8f, 0.3f}, {-0.1f, 7.1f, -0.4f}};
    const Mesh balloon = Lathe({{0, -1.2f}, {0.85f, -0.35f}, {0.95f, 0.3f}, {0.6f, 0.85f}, {0, 1.05f}}, 7);
    Mesh bunch;
    for (Vec3 at : places) {
        // Counts up the function's own copy, so the three balloons take three colours in a row: 6
        // gives plum, cherry and yellow.
        const Color color = Festive(firstColor++);
        // Each string runs from the origin, where the bunch is held, to the balloon's middle,
        // which hides its upper end.
        bunch += balloon.Gradient(Darker(color, 0.1f), Lighter(color, 0.4f), {0.5f, 1, 0.5f}).Glow().Move(at) +
                 Tube({{0, 0, 0}, at}, {0, 0.08f}, 3);
    }
    return bunch;
}

Mesh Bunting(Vec3 from, Vec3 to, int flags) {
    constexpr float kSag = 1.3f;
    const Mesh flag = Polygon({{-0.55f, 0}, {0, -1.3f}, {0.55f, 0}}).TwoSided();
    Mesh bunting = Rope(from, to, kSag, kCream);
    // Flags hang at the middle of equal shares, at 0.125, 0.375, 0.625 and 0.875 for four, so none
    // sits on an end of the rope. They must use the same sag as the rope. With no flags the loop
    // is skipped and a bare rope remains.
    for (int i = 0; i < flags; ++i) bunting += flag.Paint(Festive(i)).Move(OnRope(from, to, kSag, (i + 0.5f) / flags));
    return bunting;
}

Mesh RoundTree(Color underside, Color top) {
    // Each puff is shaded before it is moved, so each has its own dark underside. A gradient over
    // the finished crown would run once from bottom to top.
    const auto puff = [=](float radius, int sides) { return Sphere(radius, sides).Gradient(underside, top); };
    return Trunk(4.5f) + puff(3.1f, 10).Move({0, 6.8f, 0}) + puff(2, 8).Move({-2.1f, 5.1f, 0.9f}) +
           puff(1.8f, 8).Move({2.2f, 5.3f, 1});
}

Mesh Poplar() {
    const Mesh crown = Lathe({{0.5f, 1.8f}, {2.1f, 3.4f}, {2.3f, 5.8f}, {1.5f, 9.2f}, {0, 11.4f}}, 8);
    return Trunk(2.2f) + crown.Gradient(Hex(0x1E8A5A), Hex(0x74CF58));
}

Mesh Bush(Color blossom) {
    const Mesh mound = Dome({1.9f, 2.3f, 1.7f}, 8) + Dome({1.3f, 1.5f, 1.2f}, 6).Move({1.6f, 0, 0.5f});
    Mesh bush = mound.Gradient(Hex(0x23904E), Hex(0x6FD04E));
    // The blossoms lie on the side towards +z and are tilted by 45 degrees to face up and forward.
    for (Vec3 at : Path{{-0.8f, 1.2f, 1.25f}, {0.4f, 1.75f, 1.05f}, {-0.4f, 2.15f, 0.35f}, {1.6f, 1.1f, 1.35f}}) {
        bush += Disc(0.34f, 5).Paint(blossom).Rotate({-45, 0, 0}).Move(at);
    }
    return bush;
}

Mesh Flowers(Color color) {
    const Mesh leaves = Polygon({{0, 0}, {0.7f, 0.8f}, {0.1f, 0.5f}, {0, 1.2f}, {-0.6f, 0.7f}}).Paint(Hex(0x2E9E48));
    // The gold middle is set 0.03 ahead before the tilt, so that it stays in front of the petals
    // whichever way they lean.
    const Mesh flower = leaves + (Disc(0.55f, 6).Paint(color) + Disc(0.24f, 4).Paint(kGold).Move({0, 0, 0.03f}))
                                     .Rotate({-50, 0, 0})
                                     .Move({0, 1.2f, 0.1f});
    return flower.Move({-0.7f, 0, 0.3f}) + flower.Scale(1.25f).Move({0.1f, 0, -0.6f}) +
           flower.Scale(0.8f).Move({0.7f, 0, 0.5f});
}

Mesh DuckPond() {
    const Mesh duck = Dome({1, 0.9f, 0.7f}, 6).Paint(kYellow) + Sphere(0.5f, 6).Paint(kYellow).Move({0.6f, 1.15f, 0}) +
                      Cone(0.22f, 0.5f, 3).Aim(kRight).Paint(kOrange).Move({1, 1.1f, 0});
    // The water's edge at 4.3 lies inside the rim, which spans 3.85 to 4.95, so the seam is
    // hidden. Ducks and water share the height 0.4, which sets the ducks' flat undersides on the
    // surface.
    return Torus(4.4f, 0.55f, 14, 4).Paint(kCream).Move({0, 0.3f, 0}) +
           LaidDown(Fan(Circle(4.3f, 14), Hex(0x2FA8F0), Hex(0x8AE4FF))).Move({0, 0.4f, 0}) +
           duck.Move({0, 0.4f, 2.2f}).Around(3);
}

} // namespace art::world::meadow
