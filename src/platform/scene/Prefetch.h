#pragma once

#include "platform/scene/SceneObject.h"

namespace platform {

/// Call it at each `index` of a walk over `count` components. A large crowd does not fit in the processor's cache, so
/// this asks early for the components to come, and then for their objects. `componentAt` may give null.
template <class ComponentAt>
[[gnu::always_inline]] inline void PrefetchAhead(size_t index, size_t count, const ComponentAt& componentAt) {
    constexpr size_t kLineBytes = 64;
    constexpr size_t kComponentBytes = 8 * kLineBytes;
    constexpr size_t kLead = 6;
    const auto prefetch = [](const void* start, size_t bytes) __attribute__((always_inline)) {
        for (size_t at = 0; at < bytes; at += kLineBytes) __builtin_prefetch(static_cast<const char*>(start) + at);
    };
    if (index + 2 * kLead >= count) return;
    if (const Component* later = componentAt(index + 2 * kLead)) prefetch(later, kComponentBytes);
    if (const Component* sooner = componentAt(index + kLead)) prefetch(&sooner->Object(), sizeof(SceneObject));
}

} // namespace platform
