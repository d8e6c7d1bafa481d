// The renderer and the animators by themselves, without any game logic.

#include "BareDraw.h"
#include "Bench.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/window/Window.h"

namespace bench {

using namespace platform;

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
const Model kFigure{"robot_small"};
const Model kShot{"shot_bullet"};

/// Rows of ten up the road, all within the play camera's view and its shadows.
std::vector<Vec3> Rows(int count, float height) {
    constexpr int kAcross = 10;
    constexpr float kWidth = 20;
    constexpr float kLength = 40;
    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i) {
        // Integer division drops the column: of 300 places, number 237 has the row start 230 and
        // lands at z = 4 + 40 * 230 / 300, about 34.7. Every place of a row gets the same z, and
        // it stays below 44 whatever the count.
        const int rowStart = i / kAcross * kAcross;
        // It divides by 9 rather than 10, so that the last column reaches 0.5 and the row is
        // centred on x = 0.
        const float across = float(i % kAcross) / (kAcross - 1) - 0.5f;
        places.emplace_back(across * kWidth, height, 4 + kLength * float(rowStart) / float(count));
    }
    return places;
}

MeshRenderer& Put(const Model& model, Vec3 place) {
    return SceneObject::Create(model.name).SetPosition(place).Add<MeshRenderer>(model);
}

void PutWalker(Vec3 place) {
    auto& animator = Put(kFigure, place).Object().Add<Animator>();
    animator.Loop("walk");
    // Each walker gets its own point in the cycle, so the poses on the screen differ.
    animator.loopOffset = Dice().Float(0, 1);
}

// Two triangles with upward normals form a square from -200 to 200 on both axes. The library keeps
// the mesh, and the returned Model carries just its name.
Model Ground() {
    constexpr float kReach = 200;
    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(1, 0, 1), Vec3(-1, 0, 1)}) {
        mesh.vertices.push_back({corner * kReach, kUp});
        mesh.bounds.Include(corner * kReach);
    }
    return {Use<ModelLibrary>().Add({.name = "ground", .nodes = {{"Ground"}}, .meshes = {mesh}}).name};
}

} // namespace

// The scene has to be complete before the comparison starts, as the callback adds nothing and
// merely advances the engine by one frame. The display is attached before the camera, lights and
// figures are made.
void MeasureFigures(Report& report) {
    Window window({.offscreen = true});
    Engine engine;
    Display& display = window.Attach(engine);
    SceneObject& eye = SceneObject::Create("Camera").SetPosition({0, 21, -26}).SetRotation(Euler({22, 0, 0}));
    eye.Add<Lighting>();
    eye.Add<Camera>();
    for (const Vec3& place : Rows(100, 0)) PutWalker(place);
    for (const Vec3& place : Rows(300, 5)) Put(kShot, place);
    // The ground lies under everything else, so it is left out of the shadow casters.
    Put(Ground(), {}).castsShadows = false;

    const Comparison found = CompareWithBare(display, [&] { engine.Step(kFrameSeconds); });
    report.Add("figures_triangles", double(found.triangles));
    report.Add("figures_frame_ms", found.frameMs);
    report.Add("figures_bare_ms", found.bareMs);
}

} // namespace bench
