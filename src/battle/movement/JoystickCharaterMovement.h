#pragma once

#include "battle/movement/CharacterMovement.h"

namespace platform {
class Joystick;
}

namespace TavroZumbit {

/// The joystick moves the group freely inside the segment's bounds.
class JoystickCharaterMovement final : public CharacterMovement {
public:
    explicit JoystickCharaterMovement(Ref<Joystick> joystick) : joystick(joystick) {}

    void Move(Player& character, float deltaTime) override;
    void CameraFollow(Player& character, Camera* camera, float deltaTime) override;

private:
    Ref<Joystick> joystick;
    Vec3 _targetPosition; ///< Where the root was last sent.
};

} // namespace TavroZumbit
