#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace platform {

struct ModelData;

/// One copy of a small, static model that has no object of its own, such as a piece of debris. It casts no shadow.
struct LooseModel {
    const ModelData& data;
    Mat4 toWorld;
    Color tint;
};

struct LooseModels {
    /// Raised for each picture. Listeners add what they want drawn in it.
    Event<std::vector<LooseModel>&> onGather;
};

} // namespace platform
