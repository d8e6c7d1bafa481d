#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {

class Component;

/// Holds the running routines and resumes them, oldest first, when their waits are over.
class RoutineScheduler {
public:
    RoutineScheduler();

    /// Runs `routine` to its first wait. It ends with its owner, and with the owner's deactivation if `needsActive`.
    RoutineHandle Start(Component& owner, Routine routine, bool needsActive);
    void Stop(uint64_t id);
    bool IsRunning(uint64_t id) const;

    void OwnerDeactivated(const Component& owner);
    void OwnerDestroyed(const Component& owner);

    size_t Count() const;

private:
    struct Entry {
        uint64_t id;
        const Component* owner;
        bool needsActive;
        std::optional<Routine> routine; ///< Empty once it has ended.
        bool stopped = false;
        bool executing = false;
        uint64_t waitFrame = 0; ///< The frame in which its wait began.
        double wakeTime = 0;
    };

    Entry* Find(uint64_t id) const;
    bool IsDue(const Entry& entry, bool endOfFrame) const;
    void ResumeDue(bool endOfFrame);
    static void Resume(Entry& entry);
    static void End(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries; ///< By id.
    uint64_t lastId = 0;
};

} // namespace platform
