/*
 * Feeds pointer and key events to the input of a running engine, and checks that a drag is shared
 * out among physics steps without loss and that some keys are held back.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "support/Frames.h"

namespace platform {
namespace {

using Kind = PointerEvent::Kind;

TEST(Input, EveryDraggedPixelReachesExactlyOnePhysicsStep) {
    struct Steering final : Component {
        void OnPhysicsStep() override { total += Use<Input>().StepDrag().x; }
        float total = 0;
    };
    for (const float frameSeconds : {1.0f / 144, 1.0f / 60, 1.0f / 20}) {
        Engine engine;
        const auto& steering = SceneObject::Create("Steering").Add<Steering>();
        // A move before the press is no drag. The drag itself runs from 100 to 100 + 50 * 4 = 300,
        // hence the total of 200.
        Use<Input>().Feed({Kind::Move, {900, 0}});
        Use<Input>().Feed({Kind::Down, {100, 0}});
        for (int frame = 1; frame <= 50; ++frame) {
            Use<Input>().Feed({Kind::Move, {100 + frame * 4, 0}});
            engine.Step(frameSeconds);
        }
        // When frames are shorter than a physics step, the last pixels may still be waiting for
        // one.
        testing::RunFrames(3);
        EXPECT_EQ(steering.total, 200) << frameSeconds;
    }
}

TEST(Input, TheDebugKeyIsReportedOnlyOnRequestAndCapturedInputNotAtAll) {
    const Engine engine;
    Input& input = Use<Input>();
    const auto sees = [&](Key key) {
        input.FeedKey(key, true);
        testing::RunFrames(1);
        return input.KeyWentDown(key);
    };
    EXPECT_FALSE(sees(Key::Debug));
    input.reportsDebugKey = true;
    EXPECT_TRUE(sees(Key::Debug));
    input.SetCaptured(true);
    EXPECT_FALSE(sees(Key::Back));
    EXPECT_TRUE(input.RawKeyWentDown(Key::Back));
}

} // namespace
} // namespace platform
