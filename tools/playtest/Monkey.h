#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace playtest {

class Driver;

/// Taps, drags, presses back and minimises the game at random, and watches that it stays sound.
class Monkey {
public:
    static constexpr float kPatienceSeconds = 30;

    Monkey(Driver& driver, uint64_t seed);

    /// Stuck if input stays locked, or nothing that he does changes anything, for kPatienceSeconds.
    /// StepFailed if coins or cards go negative or the level number goes down.
    void Play(double seconds);

    int actions = 0;

private:
    void Act();
    void TapButton();
    void TapAt(platform::Vec2 place);
    void MinimiseAndRestore();
    void Rest();
    platform::Vec2 Anywhere();

    void CheckSavedGame();
    void CheckForChange();

    Driver& driver;
    platform::Random whim; ///< His own, so that he does not roll the game's dice.
    int levelNumber;
    std::vector<std::string> situation;
    double changeTime; ///< When `situation` last changed.
};

} // namespace playtest
