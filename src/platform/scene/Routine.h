#pragma once
// Timed routines: coroutines that a component starts and the frame loop resumes.
//
//     Routine Lantern::Blink(float seconds) {   // Arguments by value: the caller is long gone.
//         glow->SetActive(true);
//         co_await Seconds{seconds};
//         glow->SetActive(false);
//     }

#include <coroutine>
#include <cstdint>
#include <utility>

namespace platform {

/// A wait in game time. Every wait lasts until the next frame at least.
struct Seconds {
    float length;
};
/// A wait in unscaled time.
struct RealSeconds {
    float length;
};
struct NextFrame {};
/// Resumes after this frame has been drawn.
struct EndOfFrame {};

/// A routine that has not started yet; hand it to Component::StartRoutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds wait) { return WaitOn(Timer::Game, wait.length); }
        std::suspend_always await_transform(RealSeconds wait) { return WaitOn(Timer::Unscaled, wait.length); }
        std::suspend_always await_transform(NextFrame) { return WaitOn(Timer::Game, 0); }
        std::suspend_always await_transform(EndOfFrame) { return WaitOn(Timer::EndOfFrame, 0); }

        enum class Timer { Game, Unscaled, EndOfFrame };
        std::suspend_always WaitOn(Timer on, float length) {
            timer = on;
            seconds = length;
            return {};
        }

        Timer timer = Timer::Game; ///< What the routine waits for now, and how long.
        float seconds = 0;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineScheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a started routine. It stays safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(uint64_t id) : id(id) {}

    uint64_t id = 0;
};

} // namespace platform
