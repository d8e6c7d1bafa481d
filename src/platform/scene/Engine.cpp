/*
 * Owns the facilities and drives a frame through its fixed order of phases. Step advances the
 * clock first, then alternates hooks registered with On and the world's own steps, with physics
 * catching up in between. Destroyed objects are finished near the end, just before the Commit
 * phase.
 */
#include "platform/scene/Engine.h"

#include "platform/scene/World.h"

namespace platform {
namespace {

// After a stall of half a second, game time moves on by only 0.1 at normal scale, which also
// bounds the physics steps to catch up on.
constexpr float kLongestFrameSeconds = 0.1f;
/// Keeps a frame of exactly one step's length from missing that step by a rounding error.
constexpr double kStepSlack = 1e-7;

} // namespace

Engine::Engine(uint64_t seed) : random(seed) {
    if (current) Fail("only one engine can run at a time");
    current = this;
    Use<World>();
}

Engine::~Engine() {
    Use<World>().DestroyEverything();
    while (!owned.empty()) {
        // Last kept, first destroyed. The local holds the facility until the end of the round, so
        // its slot is already null when its destructor may run.
        const auto [index, facility] = std::move(owned.back());
        owned.pop_back();
        facilities[index] = nullptr;
    }
    current = nullptr;
}

void Engine::Step(float seconds) {
    ++clock.frame;
    clock.unscaledDelta = std::min(seconds, kLongestFrameSeconds);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;

    World& world = Use<World>();
    RunPhase(Phase::Input);
    RunPhase(Phase::Services);
    RunPhase(Phase::SceneLoad);
    world.RunFirstFrames();
    RunPhysicsSteps();
    RunPhase(Phase::Pointer);
    world.Run(FrameStep::Frame);
    RunPhase(Phase::Routines);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animators);
    RunPhase(Phase::Layout);
    world.Run(FrameStep::AfterFrame);
    RunPhase(Phase::Audio);
    RunPhase(Phase::Draw);
    world.Run(FrameStep::ImmediateGui);
    RunPhase(Phase::Present);
    RunPhase(Phase::EndOfFrame);
    world.FinishDestruction();
    RunPhase(Phase::Commit);
}

void Engine::RunPhysicsSteps() {
    const float frameDelta = clock.delta;
    unsteppedSeconds += frameDelta;
    // Code in a physics step reads the step's length as `delta`; the frame's own is put back
    // below.
    clock.delta = kPhysicsStepSeconds;
    clock.inPhysicsStep = true;
    // Time for 2.5 steps runs two and carries half a step over, giving a stepFraction of 0.5. The
    // slack can leave the rest just below zero, hence the clamp.
    for (; unsteppedSeconds + kStepSlack >= kPhysicsStepSeconds; unsteppedSeconds -= kPhysicsStepSeconds) {
        ++clock.physicsStep;
        RunPhase(Phase::StepInput);
        Use<World>().Run(FrameStep::PhysicsStep);
        RunPhase(Phase::Agents);
        RunPhase(Phase::Bodies);
        RunPhase(Phase::Contacts);
    }
    clock.inPhysicsStep = false;
    clock.delta = frameDelta;
    clock.stepFraction = Clamp01(float(unsteppedSeconds / kPhysicsStepSeconds));
}

void Engine::NotifyPause(bool paused) {
    Use<World>().NotifyPause(paused);
    RunPhase(Phase::Commit);
}

void Engine::NotifyQuit() {
    Use<World>().NotifyQuit();
    RunPhase(Phase::Commit);
}

void Engine::On(Phase phase, Action hook) {
    hooks[size_t(phase)].push_back(std::move(hook));
}

void Engine::RunPhase(Phase phase) {
    const auto& list = hooks[size_t(phase)];
    for (size_t i = 0; i < list.size(); ++i) Run(list[i]);
}

void* Engine::Keep(size_t index, std::shared_ptr<void> facility) {
    if (index >= facilities.size()) facilities.resize(index + 1);
    facilities[index] = facility.get();
    owned.emplace_back(index, std::move(facility));
    return facilities[index];
}

} // namespace platform
