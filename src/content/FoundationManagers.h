#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

struct GameData;

/// Adds the data registry, the progress hub and the audio player to a scene that is being built.
/// Add them first: other managers count on their first frame having run.
void AddFoundationManagers(SceneObject& scene, const GameData& data);

} // namespace TavroZumbit
