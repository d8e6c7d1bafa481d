#pragma once

#include <string>

namespace TavroZumbit {

/// One tutorial step.
struct IntroData {
    int ImageId = 0; ///< Chooses the step's layout.
    std::string IntroText;
    float TimeInterval = 0; ///< The distance or play time at which the battle shows it.
};

} // namespace TavroZumbit
