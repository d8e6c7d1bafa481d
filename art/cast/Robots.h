#pragma once

#include "kit/Model.h"

namespace art {

/// The rank and file of the wind-up army.
std::vector<Model> Robots();

} // namespace art
