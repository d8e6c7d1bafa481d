#pragma once

#include <optional>

#include "foundation/model/Enumerations.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace playtest {

class Driver;

/// Steers the heroes with one finger, as a decent player would. He looks at the road a few times a second, takes a
/// moment to act on what he saw, moves no faster than a thumb does, and never aims quite true.
class Steersman {
public:
    Steersman(Driver& driver, uint64_t seed) : driver(driver), whim(seed) {}

    /// Moves the finger for the coming frame of a level in play.
    void Steer();
    void LetGo();

private:
    /// Where he has decided to go, and when his hand will start on it.
    struct Intent {
        platform::Vec2 goal;
        double due;
    };

    void Think();
    platform::Vec2 ChooseGoal() const;
    void Drag();
    void PushStick();
    void MoveFingerToward(platform::Vec2 place);

    Driver& driver;
    platform::Random whim; ///< His own, so that the game's dice roll the same whoever plays.
    TavroZumbit::GameModeType mode{};
    std::optional<platform::Vec2> finger; ///< While it is down.
    std::optional<Intent> intent;
    platform::Vec2 goal{}; ///< The x and z that his hand is taking the moving root to.
};

} // namespace playtest
