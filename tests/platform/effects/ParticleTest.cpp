/*
 * Runs particle systems through simulated time in a fresh engine and compares the living particles
 * with counts and distances worked out by hand. The fixture gives each test one object to carry
 * its systems; the systems start by themselves, so a test only changes settings or the object and
 * lets frames pass. The gradient test stands apart and needs no engine.
 */
#include "platform/effects/OneShotEffect.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "support/Fails.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace platform {
namespace {

using namespace testing;

class Particles : public Test {
protected:
    Engine engine;
    SceneObject& object = SceneObject::Create("effect");
};

TEST_F(Particles, AMissingModelIsNamedAndTheRunStillEndsCleanly) {
    const ParticleSettings debris{.models = {Model{"no_such_debris"}}};
    EXPECT_THAT([&] { object.Add<ParticleSystem>(debris); }, FailsWith("no_such_debris.glb"));
}

TEST_F(Particles, AStreamFollowsItsRateAndSpeedAndRunsOutWhenStopped) {
    // Once the stream is steady, 100 a second living 0.5 seconds make 50 alive, and the front one,
    // the oldest, has flown 10 * 0.5 = 5.
    const ParticleSettings stream{
        .rate = 100, .looping = true, .from = Emitter::Cone(0), .lifetime = 0.5f, .speed = 10};
    auto& flame = object.Add<ParticleSystem>(stream);
    auto& smoke = object.AddChild("smoke").Add<ParticleSystem>(stream);
    const auto reach = [&] { return flame.Particles().front().position.z; };
    RunSeconds(2);
    EXPECT_NEAR(flame.Particles().size(), 50, 2);
    EXPECT_NEAR(reach(), 5, 0.3f);

    flame.settings.rate = 200;
    flame.settings.speed = 40;
    RunFrames(1);
    EXPECT_NEAR(reach(), 5, 0.3f) << "those in flight keep their speed";
    RunSeconds(1);
    // After a second only particles of the new settings are left: 200 * 0.5 = 100 alive, the
    // oldest at 40 * 0.5 = 20.
    EXPECT_NEAR(flame.Particles().size(), 100, 4);
    EXPECT_NEAR(reach(), 20, 1.2f);

    flame.Stop(Children::Untouched);
    flame.simulationSpeed = 0.5f;
    // At half speed this is 0.25 of the 0.5 second lifetime, so half of the 100 remain. The next
    // 0.6 brings it to 0.55, past the last one's end.
    RunSeconds(0.5f);
    EXPECT_NEAR(flame.Particles().size(), 50, 4);
    RunSeconds(0.6f);
    EXPECT_THAT(flame.Particles(), IsEmpty());
    EXPECT_TRUE(smoke.IsPlaying());
    flame.Stop();
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(Particles, ABurstTakesThePoseGivenAfterItsMakingAndIsLeftBehindUnlessItFollows) {
    auto& left = object.Add<ParticleSystem>(ParticleSettings{.burst = 1});
    auto& carried = object.Add<ParticleSystem>(ParticleSettings{.burst = 1, .followsObject = true});
    // Set after both systems were added but before their first frame, which is when the burst
    // takes its place and size.
    object.SetPosition({1, 2, 3}).SetLocalScale(2);
    RunFrames(1);
    object.SetPosition({7, 0, 0});
    RunFrames(1);
    EXPECT_THAT(left.Particles(), ElementsAre(AllOf(Field(&Particle::position, IsNear(Vec3(1, 2, 3))),
                                                    Field(&Particle::size, FloatEq(2)))));
    EXPECT_THAT(carried.Particles(), ElementsAre(Field(&Particle::position, IsNear(Vec3(7, 0, 0)))));
}

TEST_F(Particles, DebrisBouncesAndComesToRestOnTheGround) {
    auto& debris = object.SetPosition({0, 3, 0}).Add<ParticleSystem>(
        ParticleSettings{.burst = 30, .lifetime = 5, .speed = {0, 12}, .gravity = 40, .bounce = 0.4f});
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        // Tested in every frame, as a piece that dipped under the ground and came back would not
        // show at the end.
        for (const Particle& piece : debris.Particles()) ASSERT_GT(piece.position.y, 0);
    }
    ASSERT_THAT(debris.Particles(), SizeIs(30));
    for (const Particle& piece : debris.Particles()) EXPECT_LT(piece.position.y, 0.2f);
}

TEST_F(Particles, AOneShotEffectGoesWithItsLastParticleAndLeavesTheDiceAlone) {
    // A copy of the shared generator; it stays in step with the original only if the effect draws
    // no number from it.
    Random untouched = Dice();
    object.SetActive(false);
    object.Add<OneShotEffect>();
    auto& smoke = object.AddChild("smoke").Add<ParticleSystem>(
        ParticleSettings{.rate = 100, .duration = 0.5f, .delay = 0.5f, .lifetime = 1});
    object.SetActive(true);
    const Ref<SceneObject> effect = object;

    // Emission runs from 0.5 to 1.0, and the last particle dies at 2.0. So there is nothing at
    // 0.45, about 0.1 * 100 = 10 at 1.9, and at 2.05 the object itself is gone.
    RunSeconds(0.45f);
    EXPECT_THAT(smoke.Particles(), IsEmpty());
    RunSeconds(1.45f);
    ASSERT_TRUE(effect);
    EXPECT_NEAR(smoke.Particles().size(), 10, 3);
    RunSeconds(0.15f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Dice().Float(0, 1), untouched.Float(0, 1));
}

TEST(Gradient, BlendsItsColourAndAlphaKeysApart) {
    const Gradient fire = Gradient::Fading({kWhite, Color(1, 0, 0, 1), kBlack}, 0.5f);
    // The three colours lie at 0, 0.5 and 1, while alpha stays 1 until 0.5 and then falls to 0. At
    // 0.75 that gives half of red and an alpha of 0.5; times outside 0 to 1 take the nearest end.
    EXPECT_THAT(fire.At(-1), IsNear(kWhite));
    EXPECT_THAT(fire.At(0.25f), IsNear(Color(1, 0.5f, 0.5f, 1)));
    EXPECT_THAT(fire.At(0.75f), IsNear(Color(0.5f, 0, 0, 0.5f)));
    EXPECT_THAT(fire.At(2), IsNear(Color(0)));
}

} // namespace
} // namespace platform
