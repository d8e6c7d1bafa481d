#pragma once

#include <algorithm>

namespace art {

/// A colour as an artist picks it (sRGB, 0 to 1). The writer converts it to linear light.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;

    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b}; }
};

constexpr Color Hex(unsigned rgb) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

/// `amount` is clamped to 0 (all `from`) to 1 (all `to`).
constexpr Color Mix(Color from, Color to, float amount) {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t};
}

/// Darkens towards violet rather than black, which keeps shade from looking dirty.
constexpr Color Darker(Color color, float amount) {
    return Mix(color, color * Hex(0x38305C), amount);
}

constexpr Color Lighter(Color color, float amount) {
    return Mix(color, Hex(0xFFFDF4), amount);
}

} // namespace art
