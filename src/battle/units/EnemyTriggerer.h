#pragma once

#include "foundation/Game.h"
#include "platform/physics/ContactListener.h"

namespace TavroZumbit {

class Controller;

/// A unit's melee range. It pairs the unit with each opponent inside its trigger volume.
class EnemyTriggerer final : public Component, public ContactListener {
public:
    Ref<TavroZumbit::Controller> Controller;

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The unit that `other` belongs to, if it fights on the other side.
    TavroZumbit::Controller* Opponent(const Collider& other) const;
};

} // namespace TavroZumbit
