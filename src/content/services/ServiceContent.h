#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

struct GameOptions;

/// Hands the current engine the device and the outside services. One that it has been given already stays, which is
/// how another implementation takes its place. Needs the settings and the player's folder.
void ProvideServices(const GameOptions& options);

/// Adds the run-long managers of the services, with their built-in rules, to a scene that is being built.
void AddServices(SceneObject& stage);

} // namespace TavroZumbit
