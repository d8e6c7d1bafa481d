#pragma once

#include "platform/scene/Engine.h"

namespace platform {

/// Tells of the slow work that a first use brings: reading a file, rasterising, compiling. In a fight it is a hitch.
struct FirstLoads {
    /// With the kind of thing, such as "model", and its name.
    Event<std::string_view, std::string_view> onLoad;
};

inline void NoteFirstLoad(std::string_view kind, std::string_view name) {
    Use<FirstLoads>().onLoad(kind, name);
}

} // namespace platform
