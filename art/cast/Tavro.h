#pragma once

#include "kit/Model.h"

namespace art {

/// The young mechanic, with all his clips.
Model Tavro();

} // namespace art
