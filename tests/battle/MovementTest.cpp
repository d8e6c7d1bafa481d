/*
 * Feeds pointer events to the game's input and checks where the heroes, the camera and the car end
 * up. Drag plays a press and an even movement frame by frame and leaves the finger down, so
 * steering goes on while the test lets more time pass. Results are read from the live scene after
 * a fixed time or at a point on the road.
 */
#include <gmock/gmock.h>

#include "battle/Arena.h"
#include "battle/units/WheelEffects.h"
#include "foundation/StaticData.h"
#include "platform/effects/TrailRenderer.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/Near.h"

namespace TavroZumbit::arena {
namespace {

using namespace testing;

/// Presses in the middle of the screen and moves evenly by `pixels`. The finger stays down.
void Drag(Vec2 pixels, int frames = 10) {
    const Vec2 start = kReferenceScreen / 2.0f;
    Use<Input>().Feed({PointerEvent::Kind::Down, start});
    // The press gets a frame of its own, so that the movement is measured from it. A call
    // therefore takes one frame more than `frames`.
    RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
        // Each position is worked out from the start, so no rounding adds up and the last one is
        // exactly `pixels` away.
        Use<Input>().Feed({PointerEvent::Kind::Move, start + pixels * (float(i) / float(frames))});
        RunFrames(1);
    }
}

// When running forward, 50 pixels move the heroes 1 unit: 200 pixels give 4, while -500 would give
// -10 but stops at the road's limit of -9. The sideways mode ignores the vertical part of the
// drag. The joystick takes both parts, and dragging down the screen leads backwards.
TEST(Movement, EachModeAnswersADragInItsOwnWay) {
    const struct {
        GameModeType mode;
        Vec2 drag;
        Vec3 afterFiveSeconds;
    } cases[] = {
        {GameModeType::ForwardMovement, {200, 0}, {4, 0, 50}},
        {GameModeType::ForwardMovement, {-500, 0}, {-9, 0, 50}},
        {GameModeType::LefRightMovement, {-200, 300}, {-4, 0, 0}},
        {GameModeType::JoystickMovement, {300, -300}, {9, 0, -23}},
        {GameModeType::NoMovement, {200, 0}, {0, 0, 0}},
    };
    for (const auto& [mode, drag, expected] : cases) {
        SCOPED_TRACE(EnumName(mode));
        Arena arena{Mode(mode)};
        Drag(drag);
        // Drag has already used 11 frames, so this brings the total to 5 seconds.
        RunSeconds(5 - 11 * kFrameSeconds);
        EXPECT_NEAR(arena.Position().x, expected.x, 1e-3f);
        EXPECT_NEAR(arena.Position().z, expected.z, 0.3f);
        EXPECT_NEAR(arena.Level().currentTimer, mode == GameModeType::NoMovement ? 0 : 5, 0.03f);
    }
}

TEST(Movement, TheCameraTrailsARunAndFramesAJoystickSegment) {
    Arena arena{Level([](LevelData& level) {
        EachSagmentData& ring = level.AllSagments[1].eachSagmentData;
        ring.gameModeType = GameModeType::JoystickMovement;
        ring.CameraPos = {5, 40, -30};
        ring.CameraAngle = {50, 0, 0};
    })};
    const SceneObject& camera = arena.Level().m_Camera->Object();
    // Puts the lead 4 units off the centre, so the check below shows that the camera follows
    // sideways too.
    Drag({200, 0});
    ASSERT_TRUE(arena.RunTo(75));
    EXPECT_THAT(camera.Position() - arena.Position(), IsWithin(0.5f, Vec3{0, 21, -26}));
    RunSeconds(10);
    // The segment lies at z = 100, so an offset of -30 puts the camera at 70. The 5 in the x
    // offset is not used.
    EXPECT_THAT(camera.Position(), IsWithin(0.2f, Vec3{0, 40, 70}));
    EXPECT_NEAR(EulerAngles(camera.Rotation()).x, 50, 0.2f);
}

TEST(Movement, OnlySteeringLeftSkipsTheDragHints) {
    // Both drags are equally long, so the direction alone decides whether step 4 is passed.
    for (const auto& [pixels, introId] : {std::pair{200.0f, 4}, {-200.0f, 5}}) {
        Arena arena{Saving([] { StaticData::playerData.IntroId = 4; })};
        Drag({pixels, 0});
        EXPECT_EQ(StaticData::playerData.IntroId, introId);
    }
}

TEST(Movement, TheCarSkidsInASharpTurnAndThenStraightens) {
    Arena arena{WithCar()};
    Drag({-530, 0}, 15);
    const TrailRenderer& mark = *arena.Car()._wheelEffects.front()->_skidTrail;
    EXPECT_LT(arena.Car().Object().Forward().x, 0);
    EXPECT_LT(arena.Lead().xMove(), -0.9f);
    EXPECT_TRUE(RunUntil([&] { return mark.emitting; }, 0.2f));
    RunSeconds(2);
    EXPECT_FALSE(mark.emitting);
    // An exact comparison: the car has to end up fully straight, not merely come close to it.
    EXPECT_EQ(arena.Car().Object().Forward(), kForward);
}

} // namespace
} // namespace TavroZumbit::arena
