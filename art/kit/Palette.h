/*
 * Fixes shared colours at compile time, as constants built from six-digit hexadecimal literals.
 * Models that paint with these names change together when a constant changes here. Since the
 * constants are inline, many sources can include the header and still share one definition of
 * each, and Hex must stay constexpr for them to compile.
 */
#pragma once

#include "kit/Color.h"

/// The colours that all models share. Blue and yellow mean the player's side, red on tin the enemy.
namespace art::palette {

inline constexpr Color kBlue = Hex(0x2F80FF);
inline constexpr Color kYellow = Hex(0xFFC933);
inline constexpr Color kRed = Hex(0xF0453A);
inline constexpr Color kTin = Hex(0x9AA3B2);
inline constexpr Color kGreen = Hex(0x35D07F);
inline constexpr Color kNavy = Hex(0x1B2550);
inline constexpr Color kCream = Hex(0xFFF4DC);

inline constexpr Color kWhite = Hex(0xFFFFFF);
inline constexpr Color kInk = Hex(0x1A1830);
inline constexpr Color kOrange = Hex(0xFF8A2A);
inline constexpr Color kViolet = Hex(0x8E55F0);
inline constexpr Color kCyan = Hex(0x4FE8FF);
inline constexpr Color kPink = Hex(0xFF7FA6);

inline constexpr Color kChrome = Hex(0xDDE6F2);
inline constexpr Color kIron = Hex(0x4D5670);
inline constexpr Color kGold = Hex(0xF5A81C);
inline constexpr Color kCopper = Hex(0xD2743C);
inline constexpr Color kRubber = Hex(0x33354A);
inline constexpr Color kLeather = Hex(0x94552E);
inline constexpr Color kWood = Hex(0xC98A4B);
inline constexpr Color kLamp = Hex(0xFFEE9A);

} // namespace art::palette
