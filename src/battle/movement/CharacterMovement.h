#pragma once

#include "foundation/Game.h"

namespace platform {
class Camera;
}

namespace TavroZumbit {

class Player;

/// How the player steers on one road segment. Both operations run each physics step while the level plays.
class CharacterMovement {
public:
    virtual ~CharacterMovement() = default;

    /// Moves the root, and feeds the lead's animation and the car's steering.
    virtual void Move(Player& character, float deltaTime) = 0;
    /// Closes the share `deltaTime` of the camera's gap to the segment's camera pose.
    virtual void CameraFollow(Player& character, Camera* camera, float deltaTime) = 0;
};

} // namespace TavroZumbit
