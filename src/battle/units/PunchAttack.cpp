/*
 * Lands a punch at once, then leaves a routine on the attacker to wait out the cool-down.
 * `isAttacking` stays set until that routine ends, which keeps a second punch from starting.
 */
#include "battle/units/PunchAttack.h"

#include "battle/units/Controller.h"

namespace TavroZumbit {
namespace {

constexpr float kHitHeight = 8;

} // namespace

void PunchAttack::StartAttack(Controller& attacker, Controller* player) {
    if (!player) return;
    controller = attacker;
    // With a cool-down of 1 s, a punch at 5 s ends at 6 s, and the next may start at 7 s.
    if (isAttacking || GameClock().now - lastAttackTime < attacker.controllerClass._punchCooldown) return;
    isAttacking = true;
    PerformPunch(attacker, *player);
}

void PunchAttack::PerformPunch(Controller& attacker, Controller& player) {
    SceneObject& victim = player.Object();
    player.TakeDamage(attacker.controllerClass._punchDamage, DamageType::Punch, victim.Position() + kUp * kHitHeight,
                      victim, &player);
    attacker.SetState(EnemyState::Punch);
    attacker.StartRoutine(StopAttack(attacker));
}

Routine PunchAttack::StopAttack(Controller& attacker) {
    co_await Seconds{attacker.controllerClass._punchCooldown};
    lastAttackTime = float(GameClock().now);
    // The attacker may have died during the wait, and then keeps its state.
    if (!attacker.IsDead()) attacker.SetState(attacker.isInAttackRange ? EnemyState::Idle : EnemyState::Walking);
    isAttacking = false;
}

} // namespace TavroZumbit
