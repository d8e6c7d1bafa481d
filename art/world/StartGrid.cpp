// What is painted on the road where a level begins.

#include "world/Parts.h"
#include "world/Road.h"
#include "world/World.h"

namespace art::world {
namespace {

using namespace palette;

/// Above every marking of the road itself.
constexpr float kGridLift = 0.11f;
constexpr float kLineZ = 8.4f;
/// Far enough down the road for both masts to be in view from the start.
constexpr float kMastZ = 32;
constexpr float kPadRadius = 5.3f;
constexpr float kRunwayEdge = 6.4f;
constexpr float kRunwayStart = -30;
constexpr Color kRunway = Hex(0x34448C);

Mesh Patch(Vec2 size, Color color, Vec2 at) {
    return Flat(Rectangle(size)).Paint(color).Move({at.x, 0, at.y});
}

/// The turntable on which the heroes wait, with a ring of bulbs.
std::vector<Mesh> Turntable() {
    constexpr int kSides = 32;
    const Mesh floor = LaidDown(Ring(0, kPadRadius - 0.9f, kSides)).Stripes(Hex(0xFFF0CC), Hex(0xFFD970), kSides / 2);
    const Mesh rim = LaidDown(Ring(kPadRadius - 0.9f, kPadRadius, kSides)).Paint(kBlue) +
                     LaidDown(Ring(kPadRadius, kPadRadius + 0.25f, kSides)).Paint(kCream);
    const Mesh bulbs = Flat(Circle(0.24f, 8)).Move({0, 0, kPadRadius - 0.45f}).Around(kSides / 2).Paint(kLamp).Glow();
    return {floor + rim, bulbs};
}

/// The strip that leads up to the line, with striped edges and arrows.
std::vector<Mesh> Runway() {
    constexpr float kLength = kLineZ - kRunwayStart;
    constexpr int kStripes = 12;
    constexpr float kStripe = kLength / kStripes / 2;
    const Mesh pair = Patch({0.8f, kStripe}, kYellow, {kRunwayEdge, -kStripe / 2}) +
                      Patch({0.8f, kStripe}, kCream, {kRunwayEdge, kStripe / 2});
    const Vec3 middle{0, 0, kRunwayStart + kLength / 2};
    const Mesh arrow = Flat(Symmetric({{0, 0}, {2.4f, -1.5f}, {2.4f, -0.4f}, {0, 1.1f}})).Paint(Lighter(kRunway, 0.3f));
    return {Flat(Rectangle({2 * kRunwayEdge, kLength})).Gradient(Darker(kRunway, 0.2f), kRunway, kForward).Move(middle),
            pair.Row(kStripes, {0, 0, 2 * kStripe}).Mirrored().Move(middle) +
                arrow.Row(7, {0, 0, 2.8f}).Move({0, 0, -16.5f})};
}

/// Chequers from kerb to kerb.
std::vector<Mesh> StartLine() {
    constexpr int kPairs = 10;
    constexpr float kSide = kRoadEdge / kPairs;
    const Mesh row = Patch(Vec2(kSide), kNavy, {}).Row(kPairs, {2 * kSide, 0, 0});
    const Mesh squares = row.Move({kSide / 2, 0, 0}) + row.Move({-kSide / 2, 0, 0}).Row(2, {0, 0, 2 * kSide});
    return {Patch({2 * kRoadEdge, 3 * kSide + 0.6f}, kWhite, {0, kLineZ}), squares.Move({0, 0, kLineZ})};
}

/// A chequered flag and a signal on a striped mast, on the right-hand kerb.
Mesh Mast() {
    constexpr float kHeight = 11;
    const Mesh square = Panel(Vec2(0.9f));
    Mesh flag;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            flag += square.Paint((column + row) % 2 == 0 ? kNavy : kWhite).Move({0.7f + 0.9f * column, 0.9f * row, 0});
        }
    }
    const Mesh signal = RoundedBox({1.7f, 4.4f, 1.1f}, 0.4f).Coat(kNavy) +
                        Disc(0.55f).Row(3, {0, 1.3f, 0}).Move({0, 0, 0.57f}).Paint(Lighter(kGreen, 0.2f)).Glow();
    const Mesh mast =
        BandedLathe({{1, 0, kBlue}, {0.8f, 1.2f, kBlue}, {0.3f, 1.4f, kYellow}, {0.22f, kHeight, kCream}}, 8) +
        Sphere(0.5f, 6).Coat(kYellow).Move({0, kHeight, 0});
    return (mast + flag.Glow().Move({0, kHeight - 2.8f, 0}) + signal.Move({0, 4.8f, 0.6f}))
        .Rotate({0, 180, 0})
        .Move({kKerbEdge - 0.5f, 0, kMastZ});
}

} // namespace

std::vector<Model> StartGrid() {
    Mesh paint;
    float lift = kGridLift;
    for (const auto& layers : {Runway(), StartLine(), Turntable()}) {
        // The upper layers go first, so that no pixel is shaded twice.
        for (const Mesh& layer : layers) paint = layer.Move({0, lift += kPatchLift / 4, 0}) + paint;
    }
    Model grid("start_grid", paint);
    grid.AddMesh("Masts", Mast().Mirrored());
    return {grid};
}

} // namespace art::world
