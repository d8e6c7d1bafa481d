#pragma once

#include "battle/movement/CharacterMovement.h"

namespace TavroZumbit {

/// The group holds its line, and the player drags it sideways.
class LeftRightCharacterMovement final : public CharacterMovement {
public:
    void Move(Player& character, float deltaTime) override;
    void CameraFollow(Player& character, Camera* camera, float deltaTime) override;

private:
    Vec3 _targetPosition; ///< Where the root was last sent.
};

} // namespace TavroZumbit
