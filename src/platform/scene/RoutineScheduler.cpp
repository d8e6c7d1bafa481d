/*
 * Keeps started coroutines in a list ordered by id and resumes those whose wait is over, once in
 * the routines phase and once at the end of the frame. Starting a routine runs it at once to its
 * first wait; after each resume the next wait is read from the promise. Ending one marks its entry
 * and frees the coroutine, while the entry itself stays until the sweep after a resume pass.
 */
#include "platform/scene/RoutineScheduler.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

using Timer = Routine::promise_type::Timer;

/// Lets a wait that is a whole number of frames long end on that frame despite rounding.
constexpr double kWakeSlack = 1e-5;

double TimeOn(Timer timer) {
    return timer == Timer::Unscaled ? GameClock().unscaledNow : GameClock().now;
}

} // namespace

bool RoutineHandle::IsRunning() const {
    return Use<RoutineScheduler>().IsRunning(id);
}

void RoutineHandle::Stop() const {
    Use<RoutineScheduler>().Stop(id);
}

RoutineScheduler::RoutineScheduler() {
    Engine::Current().On(Phase::Routines, [this] { ResumeDue(false); });
    Engine::Current().On(Phase::EndOfFrame, [this] { ResumeDue(true); });
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, bool needsActive) {
    const uint64_t id = ++lastId;
    entries.push_back(std::make_unique<Entry>(Entry{id, &owner, needsActive, std::move(routine)}));
    // The entry sits behind a pointer, so this reference holds even when the routine starts others
    // and `entries` grows.
    Resume(*entries.back());
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(uint64_t id) {
    if (Entry* entry = Find(id)) End(*entry);
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    const Entry* entry = Find(id);
    return entry && !entry->stopped;
}

// By index here and below: ending or resuming a routine runs its code, which may start another.
void RoutineScheduler::OwnerDeactivated(const Component& owner) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->owner == &owner && entries[i]->needsActive) End(*entries[i]);
    }
}

void RoutineScheduler::OwnerDestroyed(const Component& owner) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->owner == &owner) End(*entries[i]);
    }
}

size_t RoutineScheduler::Count() const {
    return std::ranges::count_if(entries, [](const auto& entry) { return !entry->stopped; });
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    // Ids only rise and entries are appended, so the list is sorted and a binary search will do.
    const auto found = std::ranges::lower_bound(entries, id, {}, [](const auto& entry) { return entry->id; });
    return found != entries.end() && (*found)->id == id ? found->get() : nullptr;
}

bool RoutineScheduler::IsDue(const Entry& entry, bool endOfFrame) const {
    if (entry.stopped) return false;
    const Timer timer = entry.routine->frame.promise().timer;
    if (endOfFrame || timer == Timer::EndOfFrame) return endOfFrame && timer == Timer::EndOfFrame;
    // A wait of length 0 begun in frame 7 has reached its wake time at once; the frame test holds
    // it until frame 8.
    return GameClock().frame > entry.waitFrame && TimeOn(timer) + kWakeSlack >= entry.wakeTime;
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    // Without the fixed count, a routine started during the end-of-frame pass that waits for the
    // end of the frame would be resumed again in the same pass.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (IsDue(*entries[i], endOfFrame)) Resume(*entries[i]);
    }
    std::erase_if(entries, [](const auto& entry) { return entry->stopped; });
}

void RoutineScheduler::Resume(Entry& entry) {
    const Routine::Frame frame = entry.routine->frame;
    entry.executing = true;
    frame.resume();
    entry.executing = false;
    if (entry.stopped || frame.done()) return End(entry);
    entry.waitFrame = GameClock().frame;
    entry.wakeTime = TimeOn(frame.promise().timer) + frame.promise().seconds;
}

void RoutineScheduler::End(Entry& entry) {
    entry.stopped = true;
    // A routine that stops itself runs on to its next wait, and is freed there.
    if (!entry.executing) entry.routine.reset();
}

} // namespace platform
