#pragma once

#include <string_view>
#include <vector>

#include "sounds/Sound.h"

namespace art {

struct Effect {
    std::string_view name;
    /// Full scale is 1. What is heard many times a second is written quieter than what is heard once.
    float peak;
    Sound sound;
};

/// Every sound that is not music. Those whose names end in "_loop" repeat without a seam.
std::vector<Effect> Effects();

} // namespace art
