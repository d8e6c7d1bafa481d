/*
 * Turns the elapsed share of a tween into the eased share of its change. Out curves are in curves
 * run backwards from the end, and in-out curves join two half-size copies in the middle.
 */
#include "platform/tween/Ease.h"

#include "platform/core/Math.h"

namespace platform {
namespace {

float Back(float t, float overshoot) {
    // Stays below 0 until t passes overshoot / (overshoot + 1). With 1.70158 that is at about
    // 0.63, and the lowest value is about -0.1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Each half of an in-out curve is half as high, so it needs more pull for the same overshoot.
constexpr float kInOutOvershoot = 1.525f;

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // Ends on exactly 1, free of rounding. Nothing limits t below 0.
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::OutCirc: return std::sqrt(1 - rest * rest);
        case Ease::InBack: return Back(t, overshoot);
        case Ease::OutBack: return 1 - Back(rest, overshoot);
        case Ease::InOutBack:
            overshoot *= kInOutOvershoot;
            return t < 0.5f ? Back(2 * t, overshoot) / 2 : 1 - Back(2 * rest, overshoot) / 2;
        case Ease::InOutFlash: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    }
    return t;
}

} // namespace platform
