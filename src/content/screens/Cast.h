#pragma once
// The pictures that stand for each controller and each villain, wherever they appear.

#include <vector>

#include "foundation/Game.h"
#include "platform/paint/Sprite.h"

namespace TavroZumbit {

/// These two are in ControllerName order.
inline std::vector<Sprite> CardBackgrounds() {
    return {{"ui/card_blue"}, {"ui/card_yellow"}, {"ui/card_orange"}, {"ui/card_violet"}};
}
inline std::vector<Sprite> CardIcons() {
    return {{"icons/card_tavro"}, {"icons/card_car1"}, {"icons/card_car2"}, {"icons/card_car3"}};
}

/// By rescue target.
inline std::vector<Sprite> VillainFaces() {
    return {{"pictures/villain_ringmaster"}, {"pictures/villain_bandit"}, {"pictures/villain_clockmaker"}};
}

} // namespace TavroZumbit
