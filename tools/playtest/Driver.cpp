/*
 * Plays the game by feeding it input and stepping its clock by a sixtieth of a second at a time.
 * Press, MoveTo and Release just feed events, while the gestures built on them also step, so that
 * the game meets each stage in a frame of its own. Each step first waits for outside services,
 * then runs the engine, then checks that input has not been locked too long.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>

#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/ui/PointerRouter.h"
#include "playtest/Screen.h"

namespace playtest {

using namespace platform;

namespace {

/// How long a finger or key stays down.
constexpr float kPressSeconds = 0.05f;
constexpr float kPatienceSeconds = 20;

int FramesIn(float seconds) {
    // Rounds to whole frames: 0.05 s gives 3, and less than half a frame gives 0.
    return int(std::lround(seconds / Driver::kFrameSeconds));
}

} // namespace

Driver::Driver(const Options& given, const SetUp& setUp) : options(given), engine(given.game.seed) {
    // The scratch folder is a member declared before the engine, so it outlives the engine that
    // uses it.
    if (options.game.home.empty()) options.game.home = home.emplace().Path();
    setUp(options.game);
    // This has to follow setUp, which may be what puts Http on the engine.
    if (Http* http = engine.Find<Http>()) awaitServices = [http] { http->WaitUntilIdle(); };
}

void Driver::Step() {
    Run(awaitServices);
    engine.Step(kFrameSeconds);
    WatchInputLock();
}

void Driver::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Step();
}

void Driver::WaitUntil(const std::function<bool()>& done, float seconds, const std::string& what) {
    // The condition is tested before each step and once more after the last, so a wait of 0 s
    // tests it once without stepping.
    for (int left = FramesIn(seconds); !done(); --left) {
        if (left <= 0) throw Stuck(fmt::format("waited {} s in vain for {}", seconds, what));
        Step();
    }
}

void Driver::Press(Vec2 at) {
    // The position is kept in finger, so that Release can lift the finger where it last was.
    Use<Input>().Feed({PointerEvent::Kind::Down, finger = at});
}

void Driver::MoveTo(Vec2 at) {
    Use<Input>().Feed({PointerEvent::Kind::Move, finger = at});
}

void Driver::Release() {
    Use<Input>().Feed({PointerEvent::Kind::Up, finger});
}

void Driver::TapAt(Vec2 at) {
    Press(at);
    Wait(kPressSeconds);
    Release();
    Step();
}

void Driver::Tap(std::string_view name) {
    const std::optional<Vec2> place = PlaceOf(name);
    if (!place) throw StepFailed(fmt::format("nothing named \"{}\" is on the screen", name));
    TapAt(*place);
}

void Driver::TapWhenReady(std::string_view name) {
    WaitUntil([name] { return CanTap(name); }, kPatienceSeconds, fmt::format("\"{}\" to answer", name));
    Tap(name);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    Step();
    // At least one move is made, so even a drag of no length in time ends at its target. A drag of
    // 0.1 s takes 6 moves, each a sixth of the way.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Lerp(from, to, float(frame) / float(frames)));
        Step();
    }
    Release();
    Step();
}

void Driver::Back() {
    Use<Input>().FeedKey(Key::Back, true);
    Wait(kPressSeconds);
    Use<Input>().FeedKey(Key::Back, false);
    Step();
}

std::string Driver::Shot(const std::string& name) {
    std::string path = options.shots + "/" + name + ".png";
    GetDisplay().Capture().SavePng(path);
    return path;
}

Display& Driver::GetDisplay() {
    if (!window) window.emplace(WindowOptions{.size = options.size, .offscreen = true}).Attach(engine);
    return *engine.Find<Display>();
}

void Driver::WatchInputLock() {
    const auto* router = engine.Find<PointerRouter>();
    // Without a router, input counts as unlocked, so the limit runs from the last frame in which
    // nothing held it.
    if (!router || router->IsOpen()) unlockedTime = Seconds();
    if (Seconds() - unlockedTime > longestLockSeconds) {
        throw Stuck(fmt::format("input has been locked for {} s", longestLockSeconds));
    }
}

} // namespace playtest
