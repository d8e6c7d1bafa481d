#pragma once

#include <cstdint>

namespace platform {

/// A seeded stream of random numbers that is the same on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// From `low` to `high`, both possible.
    float Float(float low, float high) { return low + (high - low) * (float(Next() >> 40) / float((1 << 24) - 1)); }

    /// From `low` up to, but never, `high`; `low` when the range is empty.
    int Int(int low, int high) { return high <= low ? low : int(low + int64_t(Next() % (int64_t{high} - low))); }

private:
    /// SplitMix64.
    uint64_t Next() {
        uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    uint64_t state;
};

} // namespace platform
