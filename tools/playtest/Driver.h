#pragma once

#include <optional>

#include "content/GameSetup.h"
#include "platform/core/ScratchFolder.h"
#include "platform/scene/Engine.h"
#include "platform/window/Window.h"

namespace playtest {

struct Options {
    /// Without a home, the run gets an empty one of its own: a playtest never touches the player's saved game.
    TavroZumbit::GameOptions game;
    platform::PixelSize size{540, 960};
    std::string shots = "."; ///< The folder for pictures.
};

/// Puts on the engine what is to be played: the whole game, or a part of it.
using SetUp = std::function<void(const TavroZumbit::GameOptions&)>;

/// Something that was asked of the game cannot be done, such as a tap on what is not there.
class StepFailed : public platform::Failure {
    using Failure::Failure;
};

/// The game runs, but no longer gets anywhere.
class Stuck : public platform::Failure {
    using Failure::Failure;
};

/// One run of the game on a simulated clock, played only through the input that a player has.
/// It opens an offscreen window when the first picture is asked for. Screen.h says what there is to see.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Driver(const Options& options, const SetUp& setUp = TavroZumbit::SetUpGame);

    /// Runs one frame. Input that stays locked for too long is Stuck.
    void Step();
    void Wait(float seconds);
    /// Stuck if `done` does not hold within `seconds`; `what` names it in the message.
    void WaitUntil(const std::function<bool()>& done, float seconds, const std::string& what);

    /// The finger, in reference pixels. These three take no time: the game sees them in the next frame.
    void Press(platform::Vec2 at);
    void MoveTo(platform::Vec2 at);
    void Release();

    void TapAt(platform::Vec2 at);
    /// Taps where the object is, so whatever covers it takes the tap. See PlaceOf for the name.
    void Tap(std::string_view name);
    /// Waits until the object would answer, and is Stuck if it never does.
    void TapWhenReady(std::string_view name);
    void Drag(platform::Vec2 from, platform::Vec2 to, float seconds);
    void Back();

    /// Saves the picture as NAME.png in the shots folder, and gives its path.
    std::string Shot(const std::string& name);
    platform::Display& GetDisplay();

    /// Unscaled seconds since the run began.
    double Seconds() const { return engine.clock.unscaledNow; }
    /// Closes the game as the window's close button does.
    void Quit() { engine.NotifyQuit(); }

    /// Blocks until the outside services have answered what is in flight. It runs before each frame, so the clock
    /// waits for them and a run does not depend on how fast they are.
    platform::Action awaitServices;
    float longestLockSeconds = 60;

private:
    void WatchInputLock();

    Options options;
    std::optional<platform::ScratchFolder> home;
    std::optional<platform::Window> window;
    platform::Engine engine;
    platform::Vec2 finger;
    double unlockedTime = 0; ///< When input was last seen unlocked.
};

} // namespace playtest
