#pragma once
// Assembles a run, in the same way for the game, its tools and its tests.

#include "content/GameOptions.h"

namespace TavroZumbit {

/// Puts the whole game on the current engine, whose next frame loads the start scene. The caller adds a window and an
/// audio output if it wants them. Bad settings or data, or a player's folder that is in use, are a Failure.
void SetUpGame(const GameOptions& options);

/// All of that but the loading of a scene, for a tool or test that begins elsewhere.
void PrepareGame(const GameOptions& options);

} // namespace TavroZumbit
