#pragma once
// Saved properties. Each reads the preference store on every use and writes it on every assignment:
//
//     playerData.TotalCoins += 5;
//     int coins = playerData.TotalCoins;   // Or .Get(), where no type is asked for.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/model/UpgradeData.h"

namespace TavroZumbit {

/// `value + change`, stopping at the ends of an int instead of overflowing.
constexpr int SaturatingAdd(int value, int64_t change) {
    return int(std::clamp<int64_t>(value + change, INT_MIN, INT_MAX));
}

/// Made for int, bool, text and the progress list. A flag is stored as 1 or 0, and only 1 reads as true.
template <class T>
class Saved {
public:
    /// `fallback` gives the value while none is stored; without it that is zero or empty.
    constexpr explicit Saved(const char* key, T (*fallback)() = nullptr) : key(key), fallback(fallback) {}
    Saved(const Saved&) = delete;

    T Get() const;
    void Set(const T& value) const;

    operator T() const { return Get(); }
    void operator=(const T& value) const { Set(value); }
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): storing a value over itself changes nothing.
    void operator=(const Saved& other) const { Set(other.Get()); }

    /// Both saturate.
    void operator+=(int amount) const requires std::same_as<T, int> { Set(SaturatingAdd(Get(), amount)); }
    void operator-=(int amount) const requires std::same_as<T, int> { Set(SaturatingAdd(Get(), -int64_t{amount})); }

private:
    const char* key;
    T (*fallback)();
};

} // namespace TavroZumbit
