/*
 * Moves a component through its life and calls the overridden steps on the way. Create and Finish
 * each act once, and UpdateLive derives `live` from the other flags, calling OnEnable or OnDisable
 * only when it changes. Routines go to the scheduler with the component as owner.
 */
#include "platform/scene/Component.h"

#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

Routine RunAfter(float seconds, Action action) {
    co_await Seconds{seconds};
    Run(std::move(action));
}

} // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateLive();
}

void Component::Remove() {
    Use<World>().RemoveLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (finished || !object->IsActive()) return {};
    hadRoutines = true;
    return Use<RoutineScheduler>().Start(*this, std::move(routine), true);
}

void Component::CallLater(float seconds, Action action) {
    if (finished) return;
    hadRoutines = true;
    Use<RoutineScheduler>().Start(*this, RunAfter(seconds, std::move(action)), false);
}

void Component::Create() {
    if (created || finished || !object->IsActive()) return;
    created = true;
    Use<World>().Enlist(*this);
    OnCreate();
}

void Component::UpdateLive() {
    const bool shouldLive = created && enabled && !finished && object->IsActive();
    if (live == shouldLive) return;
    // Stored before the callbacks, so one that calls SetEnabled compares against the new state.
    live = shouldLive;
    if (!live) return OnDisable();
    if (!started) Use<World>().AwaitFirstFrame(*this);
    OnEnable();
}

void Component::ObjectDeactivated() {
    if (hadRoutines && !object->IsActive()) Use<RoutineScheduler>().OwnerDeactivated(*this);
    UpdateLive();
}

void Component::Finish() {
    if (finished) return;
    // Set first: it makes UpdateLive switch the component off before OnDestroy, and turns a nested
    // Finish away.
    finished = true;
    if (hadRoutines) Use<RoutineScheduler>().OwnerDestroyed(*this);
    UpdateLive();
    if (created) OnDestroy();
}

} // namespace platform
