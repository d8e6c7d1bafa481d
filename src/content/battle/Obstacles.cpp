// What stands or rolls in the heroes' way.

#include <fmt/format.h>

#include "battle/obstacles/ObstacleController.h"
#include "content/battle/BattleContent.h"
#include "content/battle/Entrance.h"
#include "content/battle/Pieces.h"

namespace TavroZumbit {
namespace {

// How the model comes apart: not at all, into loose pieces, or into a body that turns on a pivot.
enum class Build { Solid, Stacked, Rolling };

// One row of the table. The model's name lacks its "obstacle_" prefix, and the size is the full
// width, height and depth, from which hit box, label and shadow are worked out.
struct Obstacle {
    const char* name;
    const char* model;
    Vec3 size;
    Build build = Build::Solid;
};

const Obstacle kObstacles[] = {
    {"Barrier", "barrier", {6.8f, 4.6f, 3}},
    {"Tyres", "tyres", {6, 4.6f, 6}, Build::Stacked},
    {"Stone", "stone", {6.6f, 4.6f, 5.2f}},
    {"BreakWalls", "walls", {7.2f, 4.7f, 2.6f}, Build::Stacked},
    {"Barrels", "barrels", {6.8f, 5.4f, 3}, Build::Stacked},
    {"Ball", "ball", {5.2f, 5.2f, 5.2f}, Build::Rolling},
    {"Roller", "roller", {7.2f, 4.2f, 4.2f}, Build::Rolling},
    {"Woodbox", "woodbox", {6, 5.5f, 3}, Build::Stacked},
    {"Barricade", "barricade", {7, 4.5f, 3.4f}},
    {"Barricade2", "barricade2", {7, 4.1f, 2.8f}},
    {"Car", "car", {7.4f, 5.1f, 4}},
    {"Spikes", "spikes", {7, 3.7f, 3.6f}},
    {"LandMine", "mine", {5.8f, 5.1f, 5}},
};

// A stacked model must have parts named Piece0 to Piece3.
constexpr int kPiecesInStack = 4;
/// Above the highest gun, so that no shot passes over a low obstacle.
constexpr float kLeastHitHeight = 5;
// Above 1 in each channel, so it brightens the model, and most of all its red.
const Color kHitFlash{1.3f, 1.18f, 1.05f, 1};

/// Has a piece of a stack flash together with the body that it was split from.
class SharedTint final : public Component {
public:
    SharedTint(Ref<Renderer> body, Ref<Renderer> piece) : body(body), piece(piece) {}

private:
    // Copies after the frame's updates, so that a piece shows the colour its body was given in the
    // same frame. Only the first material is followed.
    void OnAfterFrame() override { piece->materials.front().color = body->materials.front().color; }

    Ref<Renderer> body;
    Ref<Renderer> piece;
};

void SplitIntoPieces(ObstacleController& obstacle, MeshRenderer& model) {
    for (int i = 0; i < kPiecesInStack; ++i) {
        MeshRenderer& piece = model.Split(fmt::format("Piece{}", i));
        piece.Object().Add<SharedTint>(model, piece);
        obstacle.allObject.emplace_back(piece.Object());
    }
}

// Puts the pivot where the body's origin is, so that turning about it rolls the body in place. The
// position is read before the body changes parents, as it is relative to the model.
MeshRenderer& MountOnPivot(MeshRenderer& model) {
    MeshRenderer& body = model.Split("Body");
    body.Object().SetParent(&pieces::Point(model.Object(), "Pivot", body.Object().LocalPosition()));
    return body;
}

void BuildObstacle(SceneObject& root, const Obstacle& kind) {
    auto& obstacle = root.Add<ObstacleController>();
    SceneObject& stand = root.AddChild("Stand");
    // Entrance scales the object it sits on. On the stand it affects only the model, while hit
    // box, label and shadow keep their full size from the start.
    stand.Add<Entrance>([&obstacle] { return obstacle.obstacleData.obstacleSpawnType; });
    MeshRenderer& model = pieces::Mesh(stand, std::string("obstacle_") + kind.model);
    obstacle.MovableObject = kind.build == Build::Rolling ? MountOnPivot(model) : model;
    if (kind.build == Build::Stacked) SplitIntoPieces(obstacle, model);
    obstacle.ObstaclehitColor = kHitFlash;

    const Vec3 size = kind.size;
    // Spikes, 3.7 high, get a box of 5, while Barrels keep their own 5.4.
    obstacle.MainCollider = {pieces::StandingBox(root.AddChild("HitBox"), AllLayers::Obstacles,
                                                 {size.x, std::max(size.y, kLeastHitHeight), size.z})};
    // Stands 1.3 in front of the near face: for Barrier, 3 deep, at z = -2.8.
    obstacle.healthText = pieces::Label(root, {0, 1.3f, -size.z / 2 - 1.3f}, 1.8f);
    // Hangs on the label and slightly behind it, so that it moves with the number without covering
    // it. The width of 0 is a placeholder that the size replaces at once.
    pieces::Picture(obstacle.healthText->Object(), "ui/strength_tag", kForward * 0.2f, 0).size = {3.9f, 2};
    pieces::BlobShadow(root, Vec2{size.x, size.z} + 3.0f);
}

} // namespace

void AddObstacleTemplates(TemplateLibrary& library) {
    for (const Obstacle& kind : kObstacles) {
        // Each builder keeps a reference to its row, so the table has to outlive the library. A
        // copy local to this function would not.
        library.Add(std::string("Obstacles/") + kind.name, [&kind](SceneObject& root) { BuildObstacle(root, kind); });
    }
}

} // namespace TavroZumbit
