#pragma once

#include "kit/Model.h"

namespace art {

/// Every gun. Each has its origin at the mount and fires along +z.
std::vector<Model> Guns();

} // namespace art
