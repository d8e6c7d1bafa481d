#pragma once
// How robots answer to what happens to them. None of it moves a gun or a hit box.

#include "foundation/Game.h"

namespace TavroZumbit {

class Enemy;

/// Gives a boss his glowing ring, his challenge and heavy tread, the smoke of his wounds and the blasts of his fall.
void AddBossPresence(Enemy& boss, float radius);

} // namespace TavroZumbit
