#pragma once

#include "platform/scene/Engine.h"

namespace platform {

/// A class-level value that starts afresh with each engine, as it would in a new process.
template <class T>
class PerRun {
public:
    PerRun(T initial = {}) : initial(initial), value(initial) {}

    operator const T&() const { return Get(); }
    const T& Get() const { return run ? value : initial; }

    PerRun& operator=(T next) {
        run = Use<Lifetime>();
        value = std::move(next);
        return *this;
    }

private:
    struct Lifetime : Tracked {};

    const T initial;
    T value;
    Ref<Lifetime> run; ///< Empty until this run has assigned a value.
};

} // namespace platform
