/*
 * Pins down the order in which a scene object's callbacks, routines, tweens and events run, and
 * what survives deactivation, destruction and a scene load. Witness components write each step
 * into a diary owned by the fixture, and the tests drive the engine by frames or seconds and
 * compare the diary with the expected sequence. Destruction takes effect at the end of a frame, so
 * tests run at least one before they look for its results.
 */
#include <gmock/gmock.h>

#include "platform/scene/PerRun.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"
#include "support/Frames.h"

namespace platform {
namespace {

using namespace testing;
using Diary = std::vector<std::string>;

/// Writes each of its steps into a diary.
class Witness final : public Component {
public:
    explicit Witness(Diary& diary, std::string tag = "") : diary(diary), tag(std::move(tag)) {}

    void Note(const char* what) { diary.push_back(tag + what); }

    // Runs up to its first co_await inside StartRoutine. A wait of zero seconds still suspends,
    // and the routine resumes after the frame callbacks of the coming frame.
    Routine Live() {
        Note("routine starts");
        co_await Seconds{0};
        Note("routine");
        co_await EndOfFrame{};
        Note("end of frame");
    }

    // Takes the action by value so that the coroutine frame holds its own copy, since the caller's
    // lambda may be gone by the first resume.
    Routine Tick(Action each) {
        while (true) {
            co_await NextFrame{};
            each();
        }
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first frame"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after frame"); }
    void OnImmediateGui() override { Note("gui"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Diary& diary;
    std::string tag;
};

class Life : public Test {
protected:
    Witness& Spawn() { return SceneObject::Create("Witness").Add<Witness>(diary); }

    // Declared before the engine and so destroyed after it, because witnesses hold a reference to
    // the diary for as long as the engine keeps them.
    Diary diary;
    Engine engine;
};

TEST_F(Life, OneObjectFromTemplateToDestruction) {
    Use<TemplateLibrary>().Add("Witness", [this](SceneObject& root) {
        root.Add<Witness>(diary);
        diary.push_back("built");
    });
    const Ref<Witness> witness = Template{"Witness"}.Instantiate().Get<Witness>();
    witness->StartRoutine(witness->Live());
    tween::Scale(witness->Object(), 2, 0).Then([&] { witness->Note("tween"); });
    witness->Object().Destroy();
    // Destroy only marks the object: the reference stays valid and the whole next frame still
    // runs, with disable and destroy as its last entries.
    EXPECT_TRUE(witness);

    // Physics steps last 0.02 seconds, so 0.045 holds two of them and leaves 0.005 over.
    engine.Step(0.045f);

    EXPECT_THAT(diary,
                ElementsAre("built", "create", "enable", "routine starts", "first frame", "physics", "physics", "frame",
                            "routine", "tween", "after frame", "gui", "end of frame", "disable", "destroy"));
    EXPECT_EQ(Use<World>().ObjectCount(), 0);
    Spawn(); // Takes over the freed slots.
    // The new object may sit in the same slot, yet the old reference must fail and not reach the
    // newcomer.
    EXPECT_THAT([&] { witness->Note("late"); }, ThrowsMessage<Failure>(HasSubstr("Ref<Witness>")));
}

TEST_F(Life, AnInactiveObjectWaitsForItsActivation) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    auto& witness = parent.AddChild("Child").Add<Witness>(diary);
    // A routine cannot start on an inactive object. The handle comes back already ended and the
    // diary stays empty.
    EXPECT_FALSE(witness.StartRoutine(witness.Live()).IsRunning());
    RunFrames(2);
    EXPECT_THAT(diary, IsEmpty());

    parent.SetActive(true);
    witness.SetEnabled(false);
    RunFrames(2);
    // Activation creates and enables at once. The component is disabled before a frame passes, so
    // "first frame" does not appear.
    EXPECT_THAT(diary, ElementsAre("create", "enable", "disable"));
}

// The action deactivates and destroys the owner while the owner's routine, tween or event is still
// calling it. Three frames follow, in which a second call would show up in the count.
TEST_F(Life, AnOwnerMayEndItselfInsideItsOwnRoutineTweenOrEvent) {
    Event<> event;
    const std::function<void(Witness&, Action)> callers[] = {
        [](Witness& owner, Action act) { owner.StartRoutine(owner.Tick(act)); },
        [](Witness& owner, Action act) { tween::Scale(owner.Object(), 2, 9).OnUpdate(act); },
        [&](Witness& owner, Action act) { event.Add(owner, act); },
    };
    for (const auto& call : callers) {
        Witness& owner = Spawn();
        int calls = 0;
        call(owner, [&] {
            owner.Object().SetActive(false);
            owner.Object().Destroy();
            ++calls;
        });
        for (int frame = 0; frame < 3; ++frame) {
            event();
            RunFrames(1);
        }
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Use<World>().ObjectCount(), 0);
    }
}

TEST_F(Life, DeactivationEndsRoutinesButNotDelayedCallsOrTweens) {
    Witness& owner = Spawn();
    int ticks = 0;
    double calledAt = 0;
    const RoutineHandle routine = owner.StartRoutine(owner.Tick([&] { ++ticks; }));
    owner.CallLater(0.5f, [&] { calledAt = GameClock().now; });
    tween::Scale(owner.Object(), 3, 0.5f);
    owner.Object().SetActive(false);
    RunSeconds(1);
    // Stopping a routine that deactivation has already ended must be harmless.
    routine.Stop();

    EXPECT_EQ(ticks, 0);
    EXPECT_NEAR(calledAt, 0.5, 1e-4);
    EXPECT_EQ(owner.Object().LocalScale().x, 3);
}

TEST_F(Life, ListenersMayChangeWhileTheEventIsRaised) {
    Witness &first = Spawn(), &second = Spawn();
    Event<int> event;
    std::vector<int> heard;
    event.Add(first, [&](int n) {
        heard.push_back(n);
        // Clear drops the listener that is running, and the next line still uses its captures, so
        // the event has to keep a listener alive until it returns.
        event.Clear();
        event.Add(second, [&](int m) { heard.push_back(m * 100); });
    });
    event.Add(second, [&](int n) { heard.push_back(n * 10); });
    event(1);
    event(2);
    // The first raise reaches neither the cleared listener, which would add 10, nor the new one,
    // which would add 100. The second raise reaches only the new one: 2 * 100.
    EXPECT_THAT(heard, ElementsAre(1, 200));
}

TEST_F(Life, ASceneLoadReplacesAllButKeptRoots) {
    SceneObject& kept = SceneObject::Create("Kept");
    kept.KeepAcrossLoads();
    const Ref<SceneObject> keptChild = kept.AddChild("Child");
    const Ref<SceneObject> lostChild = SceneObject::Create("Old").AddChild("Child");
    // The mark counts on roots only. This child goes down with its parent "Old".
    lostChild->KeepAcrossLoads();
    lostChild->Add<Witness>(diary, "old ");
    const auto build = [this](SceneObject& stage) {
        stage.AddChild("A").Add<Witness>(diary, "a ");
        stage.AddChild("B").Add<Witness>(diary, "b ");
    };
    Use<Scenes>().Add({"GamePlay", build, {[] {}}});

    // The name differs in case from the one added, so the lookup must ignore case.
    const auto load = Use<Scenes>().Load("Gameplay");
    RunFrames(1);
    EXPECT_EQ(load->progress, 0.5f);
    diary.clear();
    RunFrames(1);

    EXPECT_TRUE(load->isDone);
    // Keeps the first eight entries and cuts off the ordinary frame notes after them. A shorter
    // diary is padded with empty strings and fails the comparison.
    diary.resize(8);
    EXPECT_THAT(diary, ElementsAre("old disable", "old destroy", "a create", "b create", "a enable", "b enable",
                                   "a first frame", "b first frame"));
    EXPECT_TRUE(keptChild);
    EXPECT_FALSE(lostChild);
    EXPECT_EQ(Use<Scenes>().Active().name, "GamePlay");
}

TEST_F(Life, AStallIsShortAndStoppedGameTimeRunsNoPhysics) {
    Spawn();
    engine.Step(30);
    // A stall of 30 seconds counts as 0.1, which is five physics steps. With the second that
    // follows, the unscaled clock reads 1.1.
    EXPECT_EQ(std::ranges::count(diary, "physics"), 5);
    engine.clock.scale = 0;
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count(diary, "physics"), 5);
    EXPECT_NEAR(GameClock().unscaledNow, 1.1, 1e-4);
}

// The value outlives both engines, and the 7 left by the first run must not show in the second.
TEST(PerRun, StartsAfreshWithEachEngine) {
    PerRun<int> value{-1};
    for (int run = 0; run < 2; ++run) {
        const Engine engine;
        EXPECT_EQ(value, -1);
        value = 7;
        EXPECT_EQ(value, 7);
    }
}

} // namespace
} // namespace platform
