#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

/// A coin that hops out of a dead enemy and flies to the heroes. It is a show only, and pays nothing.
class EnemyKillCoin final : public Component {
public:
    void StartCoinAnimation();

    Ref<SceneObject> coinTransform; ///< The visible part, which hops and spins.

private:
    Routine Fly();

    float elapsedTime = 0;
};

} // namespace TavroZumbit
