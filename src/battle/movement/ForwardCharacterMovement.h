#pragma once

#include "battle/movement/CharacterMovement.h"

namespace TavroZumbit {

/// The group runs down the road by itself, and the player drags it sideways.
class ForwardCharacterMovement final : public CharacterMovement {
public:
    void Move(Player& character, float deltaTime) override;
    void CameraFollow(Player& character, Camera* camera, float deltaTime) override;

private:
    Vec3 _targetPosition; ///< Where the root was last sent.
};

} // namespace TavroZumbit
