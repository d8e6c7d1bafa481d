/*
 * Builds the scenery of one road segment: copies of props gather in four meshes divided by z, each
 * with a flat shadow, while their moving parts go into a list of their own. Landmarks enter
 * through Put, which does not test for room. Scatter then fills gaps by chance, asking HasRoomFor
 * about the plots already taken and the views to keep open, so it has to come after Put. Finish
 * turns what has gathered into a model.
 */
#include "world/Roadside.h"

#include <algorithm>
#include <cmath>

#include "world/Parts.h"

namespace art::world {
namespace {

/// Above the ground's own patches.
constexpr float kShadowLift = 0.09f;
/// Above this, crowns and roofs may overhang their neighbours, and hide what stands behind them.
constexpr float kHeadroom = 5;
constexpr Occlusion kCreases{.reach = 2.2f, .strength = 0.36f};

/// A rounded outline of the prop as the sun projects it: its furthest point in each of a few directions.
Mesh CastShadow(const Mesh& mesh, float solidHeight, Vec3 sun) {
    // Each vertex slides along the light until y is 0, so `sun.y` must not be 0. With a sun of
    // (0.3, -0.8, 0.52), a corner 8 up lands 3 further along x and 5.2 along z.
    constexpr int kDirections = 12;
    constexpr float kShortestEdge = 0.5f;
    Outline points;
    for (const Triangle& triangle : mesh.triangles) {
        for (const Vertex& vertex : triangle.corners) {
            const Vec3 landing = vertex.position - sun * (vertex.position.y / sun.y);
            if (vertex.position.y < solidHeight) points.push_back({landing.x, landing.z});
        }
    }
    // std::ranges::max below must not be given an empty range.
    if (points.empty()) return {};
    Outline outline;
    for (Vec2 direction : Circle(1, kDirections)) {
        const Vec2 furthest = std::ranges::max(points, {}, [direction](Vec2 at) { return glm::dot(at, direction); });
        const auto isNear = [furthest](Vec2 other) { return glm::distance(furthest, other) < kShortestEdge; };
        // Neighbouring directions can share their furthest point, which would give the outline an
        // edge of no length.
        if (std::ranges::none_of(outline, isNear)) outline.push_back(furthest);
    }
    return Flat(outline).Move({0, kShadowLift, 0});
}

} // namespace

Mesh SeenFromRoad(const Mesh& mesh) {
    // The extremes of the camera's travel: x and y in the world, z from the thing that is seen.
    const Vec3 eyes[] = {{-12, 16, -28}, {12, 16, -28}, {-12, 55, -24}, {12, 55, -24}, {-12, 16, -220}, {12, 16, -220}};
    return mesh.Without([&eyes](const Triangle& triangle) {
        const Vec3 at = triangle.Center();
        // The eyes' z already counts from the triangle, so only x and y are taken off. The mesh
        // must therefore stand at its final x before it comes here.
        const auto sees = [&](Vec3 eye) { return glm::dot(triangle.AreaNormal(), eye - Vec3(at.x, at.y, 0)) > 0; };
        const auto isBuried = [](const Vertex& vertex) { return vertex.position.y < -0.01f; };
        return std::ranges::none_of(eyes, sees) || std::ranges::all_of(triangle.corners, isBuried);
    });
}

Prop::Prop(const Mesh& shape, float solidHeight) : Prop(Contraption{shape}, solidHeight) {}

Prop::Prop(const Contraption& shape, float solidHeight)
    : mesh(shape.frame.Occluded(kCreases)),
      parts(shape.parts),
      solidHeight(solidHeight),
      height(shape.Whole().Extent().high.y) {
    for (MovingPart& part : parts) part.mesh = part.mesh.Occluded({kCreases.reach, kCreases.strength, false});
    // The mean of half the width and half the depth, below the headroom only: 8 by 6 gives 2 + 1.5
    // = 3.5. The floor of 0 covers an inverted extent.
    const auto [low, high] = shape.Whole().Cut({0, kHeadroom, 0}, kUp).Extent();
    radius = std::max(0.0f, (high.x - low.x) / 4 + (high.z - low.z) / 4);
}

void Roadside::Put(std::initializer_list<Spot> spots) {
    constexpr float kViewLength = 8;
    for (const Spot& spot : spots) {
        Place(spot);
        const Plot& plot = taken.back();
        // The camera looks from further back and nearer the road.
        const Vec2 towardsCamera{std::copysign(0.3f, -spot.x), -1};
        // For a landmark of radius 4 at (-23, 16), the open ground is a circle of radius 4 around
        // (-20.6, 8).
        views.push_back({plot.centre + towardsCamera * (plot.radius + kViewLength / 2), plot.radius});
    }
}

void Roadside::Scatter(const std::vector<const Prop*>& props, int count, float nearest, float furthest) {
    constexpr int kTries = 30;
    for (const float side : {-1.0f, 1.0f}) {
        for (int slot = 0; slot < count; ++slot) {
            const Prop& prop = *dice.Pick(props);
            for (int attempt = 0; attempt < kTries; ++attempt) {
                // Each slot has its own share of the length: with a count of 4, slot 1 spans z -25
                // to 0. Braces evaluate from left to right, which keeps the order of the draws,
                // and so the scene for a seed, fixed.
                const Spot spot{prop, side * dice.Between(nearest, furthest),
                                (slot + dice.Between(0, 1)) * kSegmentLength / count - kSegmentEnd,
                                dice.Between(0.8f, 1.2f), dice.Between(0, 50)};
                if (!HasRoomFor(spot)) continue;
                Place(spot);
                break;
            }
        }
    }
}

Model Roadside::Finish(std::string name) const {
    Model model(std::move(name));
    for (size_t i = 0; i < stretches.size(); ++i) model.AddMesh("Stretch" + std::to_string(i), stretches[i]);

    std::vector<int> nodes;
    for (const MovingPart& part : parts)
        nodes.push_back(model.AddMesh("Moving" + std::to_string(nodes.size()), part.mesh, part.pivot));
    // `nodes[i]` belongs to `parts[i]`. The lambda refers to locals, so it must not be called
    // after Finish returns.
    model.AddClip("idle", kSceneryLoopSeconds, [&](Pose& pose, float phase) {
        for (size_t i = 0; i < parts.size(); ++i) pose.nodes[nodes[i]] = parts[i].poseAt(phase);
    });
    return model;
}

void Roadside::Place(const Spot& spot) {
    const float side = std::copysign(1.0f, spot.x);
    // Half a turn points the front at the camera, and `side` makes a positive turn lead towards
    // the road from either side.
    const Vec3 degrees{0, 180 + side * spot.turn, 0};
    const Vec3 position{spot.x, 0, spot.z};
    Contraption placed{spot.prop.mesh.Scale(spot.scale).Rotate(degrees).Move(position)};
    for (const MovingPart& part : spot.prop.parts) placed.parts.push_back(part.Placed(spot.scale, degrees, position));
    parts.insert(parts.end(), placed.parts.begin(), placed.parts.end());

    const Mesh shadow = CastShadow(placed.Whole(), spot.prop.solidHeight * spot.scale, shade.sunDirection);
    // A spot at z 16 gives 2.64 and goes into stretch 2. At z 50 the result is 4, which the clamp
    // brings back to 3.
    const float stretch = (spot.z + kSegmentEnd) / kSegmentLength * stretches.size();
    stretches[static_cast<size_t>(std::clamp(stretch, 0.0f, stretches.size() - 1.0f))] +=
        SeenFromRoad(placed.frame) + shadow.Cut({side * kKerbEdge, 0, 0}, {-side, 0, 0}).Paint(shade.color);
    taken.push_back({{spot.x, spot.z}, spot.prop.radius * spot.scale});
}

bool Roadside::HasRoomFor(const Spot& spot) const {
    constexpr float kSnugness = 0.85f;
    const float radius = spot.prop.radius * spot.scale;
    const auto overlaps = [&](const Plot& other) {
        return glm::distance(Vec2(spot.x, spot.z), other.centre) < (radius + other.radius) * kSnugness;
    };
    if (spot.prop.height > kHeadroom && std::ranges::any_of(views, overlaps)) return false;
    // With a radius of 4, a spot needs |x| above 16.6 + 3.4 = 20.
    return std::abs(spot.x) - radius * kSnugness > kVergeEdge && std::ranges::none_of(taken, overlaps);
}

} // namespace art::world
