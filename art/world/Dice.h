#pragma once

#include <random>
#include <vector>

namespace art::world {

/// Chance that falls the same way on every machine: it uses the engine's raw output, which the standard fixes.
/// Throw at most once among a call's arguments, whose order is not fixed; inside braces it is.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    float Between(float low, float high) { return low + (high - low) * engine() / float(std::mt19937::max()); }
    float Within(float reach) { return Between(-reach, reach); }

    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[engine() % choices.size()];
    }

private:
    std::mt19937 engine;
};

} // namespace art::world
