/*
 * Finds the keys on either side of a time and blends between them, separately for colour and
 * alpha. Before the first key and after the last, the nearest one holds.
 */
#include "platform/effects/Gradient.h"

namespace platform {
namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time) {
    if (keys.empty()) return Value(1);
    // The first key strictly later than `time`, so the divisor below is above 0 even where two
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key& from = next[-1];
    return Lerp(from.*value, (*next).*value, (time - from.time) / (next->time - from.time));
}

} // namespace

Gradient Gradient::Fading(std::initializer_list<Color> colors, float fadeStart) {
    Gradient gradient{.alphaKeys = {{1, fadeStart}, {0, 1}}};
    for (const Color& color : colors) {
        // The size before the push is this colour's index: three colours land at 0, 0.5 and 1.
        gradient.colorKeys.push_back({color, Ratio(float(gradient.colorKeys.size()), float(colors.size() - 1))});
    }
    return gradient;
}

Color Gradient::At(float time) const {
    return {Vec3(Sample(colorKeys, &ColorKey::color, time)), Sample(alphaKeys, &AlphaKey::alpha, time)};
}

} // namespace platform
