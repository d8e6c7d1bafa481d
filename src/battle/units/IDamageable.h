#pragma once

#include "foundation/Game.h"
#include "foundation/model/Enumerations.h"

namespace TavroZumbit {

class Controller;

/// The one way by which damage reaches a unit or an obstacle.
class IDamageable {
public:
    /// `point` is in the world, or zero for a hit without one. `transform` is the object that was hit, and
    /// `controllerData` the damaged unit as the attacker found it, if it did.
    virtual void TakeDamage(float damage, DamageType damageType, Vec3 point, SceneObject& transform,
                            Controller* controllerData) = 0;
    /// Announces damage that is on its way, so that aiming can pass over what is doomed.
    virtual void DecideDamage(float damage, DamageType damageType) = 0;

protected:
    ~IDamageable() = default;
};

} // namespace TavroZumbit
