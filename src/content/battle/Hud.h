#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

class GamePlayManager;

/// Adds the level's canvas to `scene`: health bars, damage numbers, the joystick and the progress bar.
void BuildHud(SceneObject& scene, GamePlayManager& level);

} // namespace TavroZumbit
