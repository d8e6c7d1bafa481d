#pragma once

#include "battle/movement/CharacterMovement.h"

namespace TavroZumbit {

/// The group stands, and the camera stays where it is.
class StaticCharacterMovement final : public CharacterMovement {
public:
    void Move(Player&, float) override {}
    void CameraFollow(Player&, Camera*, float) override {}
};

} // namespace TavroZumbit
