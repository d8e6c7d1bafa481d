#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace TavroZumbit {

inline std::string_view Trimmed(std::string_view text, std::string_view characters = " \t\n\v\f\r") {
    const size_t first = text.find_first_not_of(characters);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(characters) + 1 - first);
}

/// The number that the whole text spells, with any white space around it, a sign, a decimal point and an exponent.
/// Nothing when it spells none, or one that a `T` cannot hold: "2.50e1" is an int, and "2.5" is not.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    long double number = 0; // Holds every 64-bit integer exactly.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    const bool inRange = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    if (!inRange || (std::is_integral_v<T> && number != std::trunc(number))) return std::nullopt;
    return T(number);
}

} // namespace TavroZumbit
