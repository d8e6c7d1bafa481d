#pragma once
// The frame loop, its clock, and the facilities that live for one run of the game.

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Random.h"

namespace platform {

constexpr float kPhysicsStepSeconds = 0.02f;

/// Game time stands still while `scale` is 0; unscaled time never does.
struct FrameClock {
    float delta = 0;         ///< Game seconds of this frame, or of the physics step while one runs.
    float unscaledDelta = 0; ///< Unscaled seconds of this frame.
    double now = 0;          ///< Game seconds since the run began.
    double unscaledNow = 0;
    float scale = 1;
    uint64_t frame = 0;       ///< Frames begun.
    uint64_t physicsStep = 0; ///< Physics steps begun.
    bool inPhysicsStep = false;
    float stepFraction = 0; ///< How far time has gone from the last physics step toward the next, 0 to 1.
};

/// The points of a frame at which facilities run, in order. The components' own steps are noted between them.
enum class Phase {
    Input,
    Services,
    SceneLoad,
    // Zero or more times, up to Contacts:
    StepInput,
    // OnPhysicsStep
    Agents,
    Bodies,
    Contacts,
    Pointer,
    // OnFrame
    Routines,
    Tweens,
    Animators,
    Layout,
    // OnAfterFrame
    Audio,
    Draw,
    // OnImmediateGui
    Present,
    EndOfFrame,
    // Destruction
    Commit,
    Count
};

/// One run of the game. It needs no window, sound card or wall clock: its owner hands it time, input and services.
/// One engine exists at a time.
class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() {
        if (!current) Fail("no engine is running");
        return *current;
    }

    /// Runs one frame that lasts `seconds`. A long stall counts as 0.1 s.
    void Step(float seconds);

    /// Tells the components that the app went to the background or came back.
    void NotifyPause(bool paused);
    /// Tells the components that the app is closing, and commits what is unsaved.
    void NotifyQuit();

    /// Has `hook` run at `phase` of every frame from now on. For facilities, which live as long as the engine.
    void On(Phase phase, Action hook);

    /// Hands the run its `T`: an outside service, or a facility that needs arguments.
    template <class T>
    T& Provide(std::shared_ptr<T> facility) {
        return *static_cast<T*>(Keep(IndexOf<T>(), std::move(facility)));
    }

    /// The run's `T`, or null when there is none yet.
    template <class T>
    T* Find() const {
        const size_t index = IndexOf<T>();
        return index < facilities.size() ? static_cast<T*>(facilities[index]) : nullptr;
    }

    FrameClock clock;
    Random random;
    int targetFrameRate = 60;

private:
    template <class T>
    static size_t IndexOf() {
        static const size_t index = facilityKinds++;
        return index;
    }

    void* Keep(size_t index, std::shared_ptr<void> facility);
    void RunPhase(Phase phase);
    void RunPhysicsSteps();

    static inline Engine* current = nullptr;
    static inline size_t facilityKinds = 0;

    std::array<std::vector<Action>, size_t(Phase::Count)> hooks;
    std::vector<void*> facilities; ///< By IndexOf.
    std::vector<std::pair<size_t, std::shared_ptr<void>>> owned;
    double unsteppedSeconds = 0;
};

/// The run's `T`. One that was not provided is made on first use, if it needs no arguments.
/// Facilities outlive every scene object and go in the reverse order of their making.
template <class T>
T& Use() {
    Engine& engine = Engine::Current();
    if (T* facility = engine.Find<T>()) return *facility;
    if constexpr (std::is_default_constructible_v<T>) {
        return engine.Provide(std::make_shared<T>());
    } else {
        Fail("this run was given no " + std::string(TypeName<T>()));
    }
}

inline const FrameClock& GameClock() {
    return Engine::Current().clock;
}

/// The simulation's random numbers. What only affects the picture draws from a Random of its own.
inline Random& Dice() {
    return Engine::Current().random;
}

} // namespace platform
