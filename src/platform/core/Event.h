#pragma once
// Completions and multicast events.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

using Action = std::function<void()>;

/// Runs `action` when it is set. It runs a copy, so a stored action may replace or clear itself.
template <class... Parameters, class... Arguments>
void Run(std::function<void(Parameters...)> action, Arguments&&... arguments) {
    if (action) action(std::forward<Arguments>(arguments)...);
}

/// Listeners, called in the order they were added. Each has an owner and goes with it.
/// One that is added during a call first hears the next; one that is removed during a call is not heard from again.
template <class... Arguments>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Add(const Tracked& owner, std::function<void(Arguments...)> listener) {
        std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
        entries.push_back(std::make_shared<Entry>(Entry{&owner, std::move(listener)}));
    }

    /// Removes every listener of `owner`.
    void Remove(const Tracked& owner) {
        for (const auto& entry : entries) {
            if (entry->owner.Get() == &owner) entry->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& entry : entries) entry->owner = nullptr;
        entries.clear();
    }

    void operator()(Arguments... arguments) const {
        for (const auto& entry : std::vector(entries)) {
            if (entry->owner) entry->listener(arguments...);
        }
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        std::function<void(Arguments...)> listener;
    };

    std::vector<std::shared_ptr<Entry>> entries;
};

} // namespace platform
