/*
 * Draws three-dimensional scenes into a small offscreen window and checks the colour seen at
 * chosen world or screen points. The fixture holds the window, engine, display, camera and a
 * simple light, and registers two cube models, one of which shows its colour unlit. A test puts
 * objects into the scene, lets time pass where something must move or emit, and then captures. Two
 * tests count triangles instead, to learn what was drawn at all.
 */
#include "platform/animation/Animator.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TrailRenderer.h"
#include "platform/paint/SpriteRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/ui/Ui.h"
#include "platform/window/Window.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/TestModels.h"

namespace platform {
namespace {

using namespace testing;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

auto Shows(Color color) {
    return IsWithin(0.02f, color);
}
/// The fill, and the little that bounces into the shade.
auto ShowsShaded(Color color) {
    return IsWithin(0.08f, Color(Vec3(color) * 0.6f, 1));
}

/// A camera above the origin's ground, in a light whose sums are easy: half fill and half sun, from the upper left.
struct Drawing : Test {
    MeshRenderer& Put(const Model& model, Vec3 position, Vec3 size, Color color = kWhite) {
        auto& renderer = SceneObject::Create("Box").SetPosition(position).SetLocalScale(size).Add<MeshRenderer>(model);
        renderer.materials[0].color = color;
        return renderer;
    }

    // Draws afresh, then reads the place where the point falls on the screen; whatever stands in
    // front of the point is what shows.
    Color SeenAt(Vec3 point) { return display.Capture().At(camera.WorldToScreen(point)); }

    static Atmosphere PlainLight() {
        const Color half{0.5f, 0.5f, 0.5f, 1};
        // A face in the sun adds up to 0.5 + 0.5 = 1 and shows its own colour; one in shadow keeps
        // only the fill.
        return {.sunDirection{1, -1, 0}, .sun = half, .skyFill = half, .groundFill = half, .rim = kBlack};
    }

    // Window and engine must come before the display that joins them, and the objects below need
    // the engine. Screen positions in the tests count 1080 by 1920 whatever the window's size.
    Window window{{.size = PixelSize(180, 320), .offscreen = true}};
    Engine engine;
    Display& display = window.Attach(engine);
    Camera& camera =
        SceneObject::Create("Camera").SetPosition({0, 21, -26}).SetRotation(Euler({22, 0, 0})).Add<Camera>();
    Lighting& lighting = SceneObject::Create("Lighting").Add<Lighting>(PlainLight());
    Model box = AddModel({.name = "box", .nodes = {{"Body"}}, .meshes = {BoxMesh(Vec3(1))}});
    Model lamp = AddModel({.name = "lamp", .nodes = {{"Body"}}, .meshes = {BoxMesh(Vec3(1), 0, true)}});
};

TEST_F(Drawing, CopiesOfAMeshKeepTheirOwnColourAndEmission) {
    Put(box, {-5, 0, 0}, Vec3(4), kRed);
    Put(box, {0, 0, 0}, {-4, 4, 4}, kGreen); // Mirrored, and so wound the other way.
    Material& glowing = Put(box, {5, 0, 0}, Vec3(4), kRed).materials[0];
    glowing.emission = kBlue;

    EXPECT_THAT(SeenAt({-5, 2, 0}), Shows(kRed));
    // This face looks along -z, square to the sun's direction, so only the fill reaches it.
    EXPECT_THAT(SeenAt({0, 0, -2}), ShowsShaded(kGreen));
    EXPECT_THAT(SeenAt({5, 2, 0}), Shows(kRed));
    // Until now the emission colour was set but ignored; switched on, its blue is added to the
    // red.
    glowing.emits = true;
    EXPECT_THAT(SeenAt({5, 2, 0}), Shows({1, 0, 1, 1}));
}

TEST_F(Drawing, ShadowsFallAlongTheSunWithinTheirReach) {
    Put(box, {0, -0.5f, 0}, {200, 1, 400}).castsShadows = false;
    MeshRenderer& roof = Put(box, {-4, 8, 0}, {4, 0.2f, 4});
    Put(box, {-4, 8, 56}, {4, 0.2f, 4});

    // Light that moves one to the right for each one down carries the roof's shadow from x -4,
    // height 8, to x 4. The ground straight below the roof stays lit.
    EXPECT_THAT(SeenAt({4, 0, 0}), ShowsShaded(kWhite));
    EXPECT_THAT(SeenAt({-4, 0, 0}), Shows(kWhite));
    EXPECT_THAT(SeenAt({4, 0, 56}), Shows(kWhite));
    // The second roof's shadow at z 56 lies beyond the default reach and within this one.
    Use<ShadowSettings>().distance = 50;
    EXPECT_THAT(SeenAt({4, 0, 56}), ShowsShaded(kWhite));

    // Still lands on the same spot, as -26 + 30 = 4, but the roof itself is now off to the left of
    // the picture.
    roof.Object().SetPosition({-26, 30, 0});
    EXPECT_THAT(SeenAt({4, 0, 0}), ShowsShaded(kWhite)) << "a caster need not be in view";
    roof.castsShadows = false;
    EXPECT_THAT(SeenAt({4, 0, 0}), Shows(kWhite));
}

TEST_F(Drawing, FogSwallowsFarThingsButNotTheBackdrop) {
    lighting.atmosphere.fog = kBlue;
    lighting.atmosphere.skyTop = lighting.atmosphere.skyHorizon = kGreen;
    camera.Object().SetPosition({0, 0, 1000}).SetRotation({});
    // Its near face is 0.5 closer than its middle, at a distance of 145, where fog and colour are
    // in equal parts.
    Put(lamp, {-20, 0, 1000 + 145.5f}, {10, 10, 1}, kRed);
    Put(lamp, {0, 0, 300}, {10, 10, 1}, kRed).isBackdrop = true;

    EXPECT_THAT(SeenAt({-20, 0, 1145}), Shows({0.5f, 0, 0.5f, 1}));
    // A backdrop goes along with the camera: placed at 300, it is seen at 1000 + 300, and without
    // fog.
    EXPECT_THAT(SeenAt({0, 0, 1300}), Shows(kRed));
    EXPECT_THAT(SeenAt({0, 40, 1100}), Shows(kGreen));
    // Below the horizon the background takes the fog's colour instead of the sky's.
    EXPECT_THAT(SeenAt({0, -40, 1100}), Shows(kBlue));
}

TEST_F(Drawing, OnlyWhatIsInViewIsDrawn) {
    for (const Vec3& position : {Vec3(0, 0, 0), Vec3(50, 0, 0), Vec3(0, 0, -50), Vec3(0, 0, 300)}) {
        Put(box, position, Vec3(1));
    }
    Put(box, {}, Vec3(1)).SetEnabled(false);
    // The count is that of the latest capture, so one has to come first.
    display.Capture();
    // One cube, 6 faces of 2 triangles; the box at the origin is the only enabled one in view.
    EXPECT_EQ(display.TrianglesDrawn(), 12);
}

TEST_F(Drawing, ASkinFollowsItsJointsByTheirWeights) {
    for (const uint8_t weight : {255, 128}) {
        ModelData data{.name = "skin", .nodes = {{"Still"}, {"Mover"}}, .meshes = {BoxMesh(Vec3(2), 0, true)}};
        data.meshes[0].joints = {{0, Mat4(1)}, {1, Mat4(1)}};
        for (MeshVertex& vertex : data.meshes[0].vertices) {
            // The mover comes first here, so `weight` is its share and the still joint gets the
            // rest; the two add up to 255.
            vertex.joints = {1, 0};
            vertex.weights = {weight, uint8_t(255 - weight)};
        }
        data.clips = {SlideClip("slide", 0.1f, 2, 1, {}, {8, 0, 0})};
        SceneObject& figure = Put(AddModel(std::move(data)), {}, Vec3(1), kRed).Object();
        figure.Add<Animator>().Once("slide");
        RunSeconds(0.2f);

        // The clip slides the mover by 8. At full weight the cube goes all the way, and at 128 of
        // 255 about 4.
        EXPECT_THAT(SeenAt({8.0f * weight / 255, 0, 0}), Shows(kRed));
        EXPECT_THAT(SeenAt({}), Not(Shows(kRed)));
        figure.SetActive(false);
    }
}

TEST_F(Drawing, MeshesHideWorldPaintBehindThem) {
    Put(lamp, {0, 2, 0}, Vec3(4), kRed);
    auto& plate = SceneObject::Create("Plate").SetPosition({0, 0, 3}).Add<SpriteRenderer>();
    plate.size = {14, 14};
    plate.color = kGreen;
    EXPECT_THAT(SeenAt({0, 2, 0}), Shows(kRed));
    // The plate reaches 7 to each side and the cube only 2, so at x 5 nothing stands before it.
    EXPECT_THAT(SeenAt({5, 2, 3}), Shows(kGreen));
}

TEST_F(Drawing, TheWorldIsLeftOutOnlyBehindWhatHidesAllOfIt) {
    Put(box, {}, Vec3(4));
    SceneObject& sheet = SceneObject::Create("Canvas").Add<Canvas>().Object().AddChild("Sheet");
    auto& image = sheet.Add<Image>();
    const struct {
        float alpha, inset, fillAmount;
        bool drawsWorld;
    } cases[] = {{1, 0, 1, false}, {0.9f, 0, 1, true}, {1, 10, 1, true}, {1, 0, 0.9f, true}};
    // Only a sheet that is opaque, fills the screen and is fully filled may spare the world its
    // drawing; each later case spoils one of these.
    for (const auto& [alpha, inset, fillAmount, drawsWorld] : cases) {
        image.SetAlpha(alpha);
        image.GetRect().Stretch(inset);
        image.fillAmount = fillAmount;
        display.Capture();
        EXPECT_EQ(display.TrianglesDrawn() > 0, drawsWorld) << alpha << " " << inset << " " << fillAmount;
    }
}

TEST_F(Drawing, AFigureOnACanvasSortsAmongTheCanvases) {
    const auto cover = [](int order, Color color) -> Canvas& {
        auto& canvas = SceneObject::Create("Canvas").Add<Canvas>().SetSorting("UI", order);
        SceneObject& sheet = canvas.Object().AddChild("Sheet");
        UiRect::Of(sheet).Stretch();
        sheet.Add<Image>().color = color;
        return canvas;
    };
    Canvas& below = cover(1, kGreen);
    Canvas& above = cover(2, kBlue);
    // Its middle is at 540 + 200 = 740 and it reaches 150 to each side, so the sheet behind it
    // still shows at 540.
    SceneObject& figure = below.Object().AddChild("Figure").SetLocalPosition({200, 0, 0}).SetLocalScale(300);
    figure.Add<MeshRenderer>(lamp).materials[0].color = kRed;

    EXPECT_THAT(display.Capture().At({740, 960}), Shows(kBlue));
    above.SetEnabled(false);
    // The same positions are read after the window changes, so the figure has to scale with the
    // canvas.
    display.Resize({90, 160});
    const Picture picture = display.Capture();
    EXPECT_THAT(picture.At({740, 960}), Shows(kRed));
    EXPECT_THAT(picture.At({540, 960}), Shows(kGreen));
}

TEST_F(Drawing, ParticlesShowAsSpritesAsModelsAndAmongCanvases) {
    const auto emit = [](SceneObject& object, Vec3 position, ParticleSettings settings) {
        // A single particle at the object's place, so each colour has one known spot.
        settings.burst = 1;
        object.SetLocalPosition(position).Add<ParticleSystem>(settings);
    };
    emit(SceneObject::Create("Puff"), {-5, 2, 0}, {.size = 3, .colors = {kRed}});
    emit(SceneObject::Create("Debris"), {5, 2, 0}, {.models = {lamp}, .size = 3, .colors = {kGreen}});
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>().SetCamera(camera);
    // Made first but sorted higher, so it must cover the other. It reaches 50 from its middle and
    // the other 150, which leaves the point 100 to the right to the other alone.
    emit(canvas.AddChild("Above"), {0, 500, 0}, {.size = 100, .colors = {kBlue}, .sorting = Sorting{"UI", 1}});
    emit(canvas.AddChild("Below"), {0, 500, 0}, {.size = 300, .colors = {kRed}});
    // The bursts come out in the first frame; before it there is nothing to see.
    RunFrames(1);

    EXPECT_THAT(SeenAt({-5, 2, 0}), Shows(kRed));
    EXPECT_THAT(SeenAt({5, 2, 0}), Shows(kGreen));
    EXPECT_THAT(display.Capture().At({540, 1460}), Shows(kBlue));
    EXPECT_THAT(display.Capture().At({640, 1460}), Shows(kRed));
}

TEST_F(Drawing, ATrailHasAGapWhereItDidNotEmitAndGoesWithTime) {
    auto& trail = SceneObject::Create("Wheel").Add<TrailRenderer>();
    // Drops the default change of colour over life, so that the material's plain red can be
    // compared.
    trail.colorOverLife = {};
    trail.materials[0].color = kRed;
    for (int x = -6; x <= 6; ++x) {
        trail.Object().SetPosition({x, 0, 0});
        // Off at x -1, 0 and 1, which must leave a gap there and not a bridge between the two
        // ends.
        trail.emitting = std::abs(x) > 1;
        RunFrames(3);
    }
    EXPECT_THAT(SeenAt({-4, 0, 0}), Shows(kRed));
    EXPECT_THAT(SeenAt({0, 0, 0}), Not(Shows(kRed)));
    // The mark at -4 was laid eight stops of 3 frames before the one at 4, so there is a time when
    // only the newer is left.
    RunSeconds(0.7f);
    EXPECT_THAT(SeenAt({-4, 0, 0}), Not(Shows(kRed)));
    EXPECT_THAT(SeenAt({4, 0, 0}), Shows(kRed));
}

TEST_F(Drawing, ALineRunsBetweenItsPointsAtItsWidth) {
    auto& line = SceneObject::Create("Beam").Add<LineRenderer>();
    line.points = {{0, 3, 0}, {0, 3, 20}};
    line.startWidth = line.endWidth = 2;
    line.materials[0].color = kRed;

    // A width of 2 is 1 to each side of the line: 0.7 is on it and 1.4 is off. The last point lies
    // beyond the end at z 20.
    EXPECT_THAT(SeenAt({0.7f, 3, 10}), Shows(kRed));
    EXPECT_THAT(SeenAt({1.4f, 3, 10}), Not(Shows(kRed)));
    EXPECT_THAT(SeenAt({0, 3, 23}), Not(Shows(kRed)));
}

} // namespace
} // namespace platform
