#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

class Controller;

/// An unarmed unit's attack. Punches start two cool-downs apart: one for the punch, one of rest.
class PunchAttack {
public:
    /// Punches `player`, if there is one and the attacker is ready.
    void StartAttack(Controller& attacker, Controller* player);
    void PerformPunch(Controller& attacker, Controller& player);
    /// Runs on the attacker, and so never outlives it.
    Routine StopAttack(Controller& attacker);

    bool isAttacking = false;
    float lastAttackTime = 0; ///< Game time at which the last punch ended.
    Ref<Controller> controller;
};

} // namespace TavroZumbit
