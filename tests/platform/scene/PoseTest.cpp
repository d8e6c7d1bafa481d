/*
 * Fixes the conventions for angles and for parent and child transforms, then checks that drawn
 * positions are smoothed between physics steps.
 */
#include "platform/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace platform {
namespace {

using namespace testing;

TEST(Pose, AnglesFollowTheGamesConventions) {
    EXPECT_THAT(Euler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler({90, 0, 0}) * kForward, IsNear(-kUp));
    // Shows the order of the turns: roll takes right to up, and yaw leaves up alone. With yaw
    // first the result would be -kForward.
    EXPECT_THAT(Euler({0, 90, 90}) * kRight, IsNear(kUp));
    EXPECT_THAT(EulerAngles(Euler({-20, 250, 40})), IsNear(Vec3(340, 250, 40)));
    EXPECT_THAT(LookRotation({3, -4, 12}) * kForward, IsNear(Vec3(3, -4, 12) / 13.0f));
    // A zero direction or quaternion has no length to divide by, so both fall back to Quat{}.
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(Normalized(Quat(0, 0, 0, 0)), Quat{});
}

TEST(Pose, AChildFollowsItsParentAndCanKeepItsPlace) {
    const Engine engine;
    SceneObject& parent = SceneObject::Create("Parent").SetLocalRotation(Euler({0, 90, 0})).SetLocalScale(2);
    SceneObject& child = parent.AddChild("Child").SetLocalPosition({0, 0, 1});
    // The offset (0,0,1) doubles with the parent's scale and turns from forward to right: (2,0,0).
    EXPECT_THAT(child.Position(), IsNear(Vec3(2, 0, 0)));
    parent.SetPosition({0, 5, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3(2, 5, 0)));

    child.SetParent(nullptr);
    // Changing the parent keeps the place in the world, so the child takes over the parent's scale
    // of 2 and gets (0,0,1) back on its return.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 5, 0)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
    child.SetParent(&parent);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 1)));
    EXPECT_THROW(parent.SetParent(&child), Failure);
}

// Fifty steps of 0.2 make 10 units a second, or 10/60 a frame. Without smoothing, a frame would
// show a jump of 0.2 or none at all.
TEST(Pose, MotionOfFiftyStepsIsDrawnEvenlyOverSixtyFrames) {
    struct Runner final : Component {
        void OnPhysicsStep() override { Object().SetPosition(Object().Position() + kForward * 0.2f); }
    };
    const Engine engine;
    const SceneObject& rider = SceneObject::Create("Root").Add<Runner>().Object().AddChild("Rider");
    RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = rider.DrawnPosition().z;
        RunFrames(1);
        EXPECT_NEAR(rider.DrawnPosition().z - before, 10.0f / 60, 1e-3) << "frame " << frame;
    }
}

} // namespace
} // namespace platform
