#pragma once

#include "kit/Model.h"

namespace art {

/// The buggy with headlight eyes.
Model Zumbit();

} // namespace art
