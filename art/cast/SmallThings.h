#pragma once

#include "kit/Model.h"

namespace art {

/// Shots, debris and the coin. Each is centred on its origin; shots fly along +z.
std::vector<Model> SmallThings();

} // namespace art
