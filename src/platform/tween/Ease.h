#pragma once

#include <functional>

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    OutQuad,
    OutCubic,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    Flash,     ///< A single flash, which is a steady rise to 1.
    InOutFlash ///< The same, eased at both ends.
};

/// Maps the elapsed share of a tween to the share of its change.
using EaseCurve = std::function<float(float)>;

/// Makes the back eases overshoot by a tenth.
constexpr float kStandardOvershoot = 1.70158f;

/// The curve's value at `t`: 0 at 0 and 1 at 1. Only the back eases use `overshoot`.
float Evaluate(Ease ease, float t, float overshoot = kStandardOvershoot);

} // namespace platform
