#pragma once

#include "kit/Model.h"

namespace art {

/// The three villains.
std::vector<Model> Bosses();

} // namespace art
