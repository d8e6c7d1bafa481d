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
constexpr int kWarmUpFrames = 10;
constexpr int kTimedFrames = 150;
const Model kFigure{"robot_small"};
const Model kShot{"shot_bullet"};

/// Rows of ten up the road, all within the play camera's view and its shadows.
std::vector<Vec3> Rows(int count, float height) {
    // Integer division splits i into row and column, so 100 places make ten rows, while 300 make
    // thirty rows packed into the same length.
    constexpr int kAcross = 10;
    constexpr float kWidth = 20;
    constexpr float kLength = 40;
    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i) {
        // Column 0 gives -0.5 and column 9 gives 0.5, so each row spans x from -10 to 10.
        const float across = float(i % kAcross) / (kAcross - 1) - 0.5f;
        // i / kAcross * kAcross rounds i down to the first index of its row: of 100 places, number
        // 37 counts as 30 and lands at z = 4 + 40 * 30 / 100 = 16. Since the row start stays below
        // count, z stays below 44 for any count.
        places.emplace_back(across * kWidth, height, 4 + kLength * float(i / kAcross * kAcross) / float(count));
    }
    return places;
}

MeshRenderer& Put(const Model& model, Vec3 place) {
    return SceneObject::Create(model.name).SetPosition(place).Add<MeshRenderer>(model);
}

MeshRenderer& PutWalker(Vec3 place) {
    MeshRenderer& body = Put(kFigure, place);
    auto& animator = body.Object().Add<Animator>();
    animator.Loop("walk");
    // A random offset for each walker spreads the figures over the walk cycle, so they do not all
    // hold the same pose.
    animator.loopOffset = Dice().Float(0, 1);
    return body;
}

// A square of 400 by 400 units, as two triangles that share the corners 0 and 2. The bounds have
// to grow with the corners, as they are not derived from the vertices here. The returned Model
// refers to the mesh by the name it has in the library.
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

void MeasureDrawing(Report& report) {
    Window window({.offscreen = true});
    Engine engine;
    Display& display = window.Attach(engine);
    display.drawsEveryFrame = true;
    SceneObject& eye = SceneObject::Create("Camera").SetPosition({0, 21, -26}).SetRotation(Euler({22, 0, 0}));
    eye.Add<Lighting>();
    // It looks through the scene's own camera at the display's size, so both drawings cover the
    // same view.
    BareDraw bare(SceneView::Through(eye.Add<Camera>()), display.Size());

    const std::vector<Vec3> figures = Rows(100, 0);
    const std::vector<Vec3> shots = Rows(300, 5);
    const Model ground = Ground();
    for (const Vec3& place : figures) PutWalker(place);
    for (const Vec3& place : shots) Put(kShot, place);
    Put(ground, {}).castsShadows = false;
    // From here on the bare drawing gets the same meshes at the same places as the scene above. A
    // change to one side needs the same change on the other, or the triangle counts below differ.
    for (const Mesh& mesh : kFigure.Data().meshes) bare.Add(mesh, figures, true);
    for (const Mesh& mesh : kShot.Data().meshes) bare.Add(mesh, shots, true);
    bare.Add(ground.Data().meshes.front(), {Vec3()}, false);

    // The two take turns, so that whatever else loads the machine weighs on both alike.
    Timings frames, bareFrames;
    for (int frame = -kWarmUpFrames; frame < kTimedFrames; ++frame) {
        // Frames -10 to -1 are the warm-up. Emptying both timings at frame 0 leaves exactly 150
        // samples in each.
        if (frame == 0) frames = bareFrames = {};
        frames.Time([&] {
            engine.Step(kFrameSeconds);
            // Finishing the picture belongs to the sample; the step by itself would leave part of
            // the drawing out.
            display.Finish();
        });
        bareFrames.Time([&] { bare.Draw(); });
    }
    // The ratio means something only when both sides draw equally much, so the counts are compared
    // before anything is reported.
    if (display.TrianglesDrawn() != bare.Triangles()) Fail("the two drawings do not show the same triangles");

    report.Add("figures_triangles", double(bare.Triangles()));
    report.Add("figures_frame_ms", frames.Median());
    report.Add("bare_draw_ms", bareFrames.Median());
    report.Add("figures_to_bare_ratio", frames.Median() / bareFrames.Median());
}

void MeasureAnimators(Report& report) {
    Engine engine;
    // No window is attached here, so the steps animate a thousand walkers without a display.
    for (const Vec3& place : Rows(1000, 0)) PutWalker(place).Node("GunMount");
    Timings frames;
    for (int frame = 0; frame < kTimedFrames; ++frame) frames.Time([&] { engine.Step(kFrameSeconds); });
    report.Add("animators_x1000_sim_ms", frames.Median());
}

} // namespace bench
