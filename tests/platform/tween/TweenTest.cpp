/*
 * Runs tweens on one object over simulated time and checks values at chosen moments, together with
 * how often completions fire. Expected values follow from the start value, the ease and the time
 * since the delay ended.
 */
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace platform {
namespace {

using namespace testing;

class Tweens : public Test {
protected:
    float Size() const { return object.LocalScale().x; }

    Engine engine;
    // Must stay below the engine, since members are built in order and an object needs a running
    // engine.
    SceneObject& object = SceneObject::Create("Target");
    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Relies on InOutFlash being the last ease; one declared after it would go untested.
    for (int ease = 0; ease <= int(Ease::InOutFlash); ++ease) {
        EXPECT_NEAR(Evaluate(Ease(ease), 0), 0, 1e-6) << ease;
        // Stops just short of the end to show that the curve arrives at 1 and does not leap there.
        // The next check does the same for curves made of two halves.
        EXPECT_NEAR(Evaluate(Ease(ease), 0.9999f), 1, 1e-3) << ease;
        EXPECT_NEAR(Evaluate(Ease(ease), 0.4999f), Evaluate(Ease(ease), 0.5001f), 1e-2) << ease;
    }
}

TEST_F(Tweens, ReadTheStartValueAfterTheDelayAndEaseOutByDefault) {
    tween::Scale(object, 6, 1).Delay(0.5f).Then(count);
    RunSeconds(0.25f);
    object.SetLocalScale(2);
    RunSeconds(0.75f);
    // Half of the second has passed since the delay, and the default ease is then at 0.75: 2 + 4 *
    // 0.75 = 5. A start value read at creation would give 4.75.
    EXPECT_NEAR(Size(), 5, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(Size(), 6);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OfLengthZeroStillWaitUpdateAndComplete) {
    tween::Scale(object, 2, 0).Delay(0.4f).OnUpdate(count).Then(count);
    RunSeconds(0.3f);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.2f);
    // One update and one completion, both after the delay of 0.4.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Size(), 2);
}

TEST_F(Tweens, CompleteRunsTheCompletionAndKillOrALostOwnerDoesNot) {
    const Tween completed = tween::Scale(object, 2, 1).Delay(1).Then(count);
    completed.Complete();
    // Completing again must not count again. The first call also skips the delay and sets the
    // final scale.
    completed.Complete();
    tween::Scale(object, 3, 1).Then(count).Kill();
    SceneObject& owner = SceneObject::Create("Owner");
    tween::Move(object, kUp, 1).OwnedBy(owner).Then(count);
    owner.Destroy();
    RunSeconds(3);
    EXPECT_EQ(Size(), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(Tweens, PunchesShakesAndHopsReturnToTheirStart) {
    tween::PunchScale(object, Vec3(0.5f), 0.5f, 10, 1);
    tween::ShakePosition(object, 0.5f, 15, 20, 90);
    SceneObject& coin = SceneObject::Create("Coin");
    tween::Jump(coin, {}, 3, 0.5f);
    RunSeconds(0.25f);
    EXPECT_NE(Size(), 1);
    EXPECT_NE(object.Position(), Vec3{});
    // Halfway through the half second, the jump is at its peak.
    EXPECT_NEAR(coin.Position().y, 3, 1e-3);
    RunSeconds(0.25f);
    EXPECT_EQ(Size(), 1);
    EXPECT_EQ(object.Position(), Vec3{});
    EXPECT_EQ(coin.Position(), Vec3{});
}

TEST_F(Tweens, ALoopingSequencePausesRepeatsAndIsKilledByItsMembersTarget) {
    tween::Sequence(SceneObject::Create("Owner"))
        .Append(tween::Scale(object, 3, 0.5f).Ease(Ease::Linear).Then(count))
        .Join(tween::Move(object, kUp, 0.25f))
        .AppendPause(0.5f)
        .Loops(Tween::kForever);
    RunSeconds(0.75f);
    EXPECT_EQ(Size(), 3);
    RunSeconds(0.5f);
    // A quarter second into the second round, the scale is halfway from 1 to 3. It starts from the
    // original value again, not from where the first round ended.
    EXPECT_NEAR(Size(), 2, 1e-3);
    EXPECT_THAT(object.Position(), IsNear(kUp));
    EXPECT_EQ(completions, 1);

    // The sequence belongs to another object, but killing the tweens of a member's target ends all
    // of it.
    tween::KillAll(object);
    EXPECT_FALSE(tween::IsTweening(object));
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileGameTimeStands) {
    engine.clock.scale = 0;
    tween::Scale(object, 2, 0.5f);
    tween::LocalRotate(object, {0, 0, 350}, 2).Ease(Ease::Linear).Unscaled();
    RunSeconds(1);
    EXPECT_EQ(Size(), 1);
    // From 0 to 350 the short way is -10 degrees, and half of that is -5, read as 355. The long
    // way would give 175.
    EXPECT_NEAR(EulerAngles(object.Rotation()).z, 355, 1e-2) << "the short way round";
}

} // namespace
} // namespace platform
