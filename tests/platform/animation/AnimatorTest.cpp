/*
 * Drives states, transitions, blends, property clips and a reaching arm on a small puppet. The
 * fixture gives each test a new engine, object, renderer and animator. A test declares its states
 * and transitions, sets parameters or calls Play, then runs frames so that the change reaches the
 * nodes it measures.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/TwoBoneIk.h"
#include "platform/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/TestModels.h"

namespace platform {
namespace {

using namespace testing;

/// A body with an arm of two bones, each 1 long. Every clip slides the body, so its place tells what is playing.
Model Puppet() {
    // Nodes name their parent by index and sit 1 along x from it, so at rest the upper arm, elbow
    // and hand are at x 1, 2 and 3.
    ModelData data{.name = "puppet",
                   .nodes = {{"Body"}, {"Upper", 0, {{1, 0, 0}}}, {"Lower", 1, {{1, 0, 0}}}, {"Hand", 2, {{1, 0, 0}}}},
                   .meshes = {BoxMesh(Vec3(1))}};
    // The clip is sized by the node count and moves node 0, the body, so the nodes must be filled
    // in before this is called.
    const auto slide = [&](const char* name, float seconds, Vec3 from, Vec3 to) {
        data.clips.push_back(SlideClip(name, seconds, data.nodes.size(), 0, from, to));
    };
    slide("idle", 1, {}, {});
    // One unit in one second makes z equal to the part of the clip that has played.
    slide("walk", 1, {}, {0, 0, 1});
    // This clip and the next stand still, so a mixed position shows each one's share directly.
    slide("left", 1, {-1, 0, 0}, {-1, 0, 0});
    slide("ahead", 1, {0, 0, 1}, {0, 0, 1});
    slide("throw", 0.5f, {0, 1, 0}, {0, 2, 0});
    slide("die", 0.5f, {}, {0, -1, 0});
    return AddModel(std::move(data));
}

struct Animation : Test {
    // Members are built from top to bottom, and each later one uses those above it, so their order
    // matters.
    Engine engine;
    SceneObject& object = SceneObject::Create("Puppet");
    MeshRenderer& mesh = object.Add<MeshRenderer>(Puppet());
    Animator& animator = object.Add<Animator>();
    SceneObject& body = mesh.Node("Body");
};

TEST_F(Animation, LoopsFollowSpeedAndOffset) {
    int rounds = 0;
    animator.Loop("walk").Speed(2).OnEnd([&] { ++rounds; });
    RunSeconds(1.1f);
    // At double speed, 1.1 seconds make 2.2 rounds: two ends and a rest of 0.2.
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0, 0.2f)));
    EXPECT_EQ(rounds, 2);

    // With no speed the phase stays at 0.2, and the offset of 0.5 alone moves the pose to 0.7.
    animator.speed = 0;
    animator.loopOffset = 0.5f;
    RunSeconds(1);
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0, 0.7f)));
}

TEST_F(Animation, TheFirstTransitionThatHoldsWinsAndFades) {
    animator.Loop("idle");
    animator.Loop("ahead");
    animator.Once("die");
    // Declared before the other transition, so it wins later, when both conditions hold.
    animator.GoTo("die").When("isDie", true);
    animator.GoTo("ahead").When("EnemyState", 1).Over(0.2f);

    animator.SetInteger(Animator::Id("EnemyState"), 1);
    RunSeconds(0.1f);
    // Halfway through the 0.2 second fade, the mix of z 0 and z 1 is 0.5.
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0, 0.5f)));

    animator.SetBool("isDie", true);
    RunSeconds(2);
    EXPECT_EQ(animator.StateName(), "die");
    // The condition stays true, but the state must not start over each frame, or the body would
    // never reach the clip's end and rest there.
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, -1, 0)));
}

TEST_F(Animation, ATriggerIsUsedOnceAndRestartsItsState) {
    int throws = 0;
    animator.Rest("ready");
    animator.Once("throw").Then("ready").OnEnd([&] { ++throws; });
    animator.GoTo("throw").OnTrigger("go").Over(0);

    for (int i = 0; i < 2; ++i) {
        // The second trigger comes while the throw is still playing. The clip starts again, so the
        // body is back at 1.5 after 0.25 seconds instead of at the end, 2.
        animator.SetTrigger("go");
        RunSeconds(0.25f);
        EXPECT_THAT(body.Position(), IsNear(Vec3(0, 1.5f, 0)));
    }
    RunSeconds(2);
    // The throw that was cut short raises no end event; only the finished one counts.
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(animator.StateName(), "ready");
    EXPECT_THAT(body.Position(), IsNear(Vec3()));
}

TEST_F(Animation, ABlendMixesByItsParameters) {
    animator.Blend("move", "x", "z", {{"idle", {0, 0}}, {"left", {-1, 0}}, {"ahead", {0, 1}}});
    // Parameters beyond the outermost clips are held to the nearest mix: (0, 5) plays "ahead"
    // alone, and (3, 0) stays on "idle" as nothing lies to the right. Midway between "left" and
    // "ahead", each has half and "idle" has none.
    const struct {
        Vec2 at;
        Vec3 place;
    } cases[] = {{{0, 0}, {}}, {{-1, 0}, {-1, 0, 0}}, {{0, 5}, {0, 0, 1}}, {{-1, 1}, {-0.5f, 0, 0.5f}}, {{3, 0}, {}}};
    for (const auto& [at, place] : cases) {
        animator.SetFloat("x", at.x);
        animator.SetFloat("z", at.y);
        RunFrames(1);
        EXPECT_THAT(body.Position(), IsNear(place)) << PrintToString(at);
    }
}

TEST_F(Animation, ADampedFloatEasesToItsValue) {
    // The last two arguments are the easing time and the time step. The value moves by the step
    // given, without a frame being run.
    animator.SetFloat("x", 1, 0.05f, 0.02f);
    EXPECT_THAT(animator.GetFloat("x"), AllOf(Gt(0.1f), Lt(0.5f)));
    // These 25 steps add up to 0.5 seconds, ten times the easing time.
    for (int step = 0; step < 25; ++step) animator.SetFloat("x", 1, 0.05f, 0.02f);
    EXPECT_NEAR(animator.GetFloat("x"), 1, 1e-3f);
}

TEST_F(Animation, AnEndEventMayPlayTheNextPropertyClip) {
    bool hidden = false;
    animator.Rest("closed");
    // The end event starts another state from within the one that is ending, and that choice must
    // hold.
    animator.Once("show", PropertyClip().Scale(object, {{0, 0.5f}, {0.5f, 1, Ease::Linear}})).OnEnd([&] {
        animator.Play("hide");
    });
    animator.Once("hide", PropertyClip().Scale(object, {{0, 1}, {0.5f, 0}})).OnEnd([&] { hidden = true; });

    animator.Play("show");
    // Play applies the first key at once, before any frame runs.
    EXPECT_EQ(object.LocalScale().x, 0.5f);
    RunSeconds(0.25f);
    EXPECT_NEAR(object.LocalScale().x, 0.75f, 1e-3f);
    RunSeconds(0.7f);
    // The two clips last 0.5 seconds each, so at 0.95 the second is still running and ends at 1.
    EXPECT_FALSE(hidden);
    RunSeconds(0.05f);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(object.LocalScale().x, 0);
}

TEST_F(Animation, DisablingHoldsAndDeactivatingResets) {
    // The first state declared is the starting one, and reactivating the object returns to it.
    animator.Loop("idle");
    animator.Once("throw");
    animator.Play("throw");
    RunSeconds(0.25f);
    animator.SetEnabled(false);
    RunSeconds(1);
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 1.5f, 0)));

    animator.SetEnabled(true);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(animator.StateName(), "idle");
}

TEST_F(Animation, UnknownNamesAreFailuresThatSayWhere) {
    // A missing clip is reported with the model's name, "puppet", and an unknown state with the
    // object's name, "Puppet".
    EXPECT_THAT([&] { animator.Loop("dance"); },
                ThrowsMessage<Failure>(AllOf(HasSubstr("puppet"), HasSubstr("dance"))));
    EXPECT_THAT([&] { animator.Play("sing"); }, ThrowsMessage<Failure>(AllOf(HasSubstr("Puppet"), HasSubstr("sing"))));
    EXPECT_THAT([&] { mesh.Node("Tail"); }, ThrowsMessage<Failure>(HasSubstr("Tail")));
}

TEST_F(Animation, AHandReachesForItsTargetOnTopOfTheClip) {
    // Moving, turning and scaling the puppet shows that reaching works in any placement; the
    // expected places are in its own space.
    object.SetPosition({10, 0, 0}).SetRotation(Euler({0, 90, 0})).SetLocalScale(2);
    auto& ik = object.Add<TwoBoneIk>(mesh, "Hand");
    animator.Loop("ahead");
    ik.target = object.AddChild("Target");
    const SceneObject& hand = mesh.Node("Hand");
    const SceneObject& elbow = mesh.Node("Lower");
    // The clip moves the body to z 1, which carries the shoulder from (1, 0, 0) to here.
    const Vec3 shoulder{1, 0, 1};

    // The first target is about 1.12 away, within the arm's length of 2, and is reached. The one
    // at 9 leaves the arm stretched to 2, and weight 0 keeps the clip's straight arm.
    const struct {
        Vec3 target;
        float weight;
        Vec3 hand;
    } cases[] = {{{0.5f, 0, 1}, 1, {0.5f, 0, 1}}, {{0, 0, 9}, 1, {0, 0, 2}}, {{0, 0, 1}, 0, {2, 0, 0}}};
    for (const auto& [target, weight, expected] : cases) {
        ik.target->SetLocalPosition(shoulder + target);
        ik.weight = weight;
        RunFrames(1);
        EXPECT_THAT(hand.LocalPosition() - shoulder, IsWithin(0.01f, expected));
        EXPECT_NEAR(glm::distance(elbow.LocalPosition(), shoulder), 1, 1e-3f);
        EXPECT_LE(elbow.LocalPosition().y, 0) << "the elbow hangs down";
    }
}

} // namespace
} // namespace platform
