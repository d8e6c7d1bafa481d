/*
 * Tells two units of opposite sides that they are in melee range of each other, on each contact
 * report, and tells both again when the contact ends. Both handlers use the same filter, so a unit
 * that it rejects gets neither call.
 */
#include "battle/units/EnemyTriggerer.h"

#include "battle/units/Controller.h"
#include "foundation/StaticData.h"
#include "platform/physics/Layers.h"

namespace TavroZumbit {

void EnemyTriggerer::OnTriggerStay(Collider& other) {
    if (auto* opponent = Opponent(other)) {
        Controller->OnEnterAttackRange(*opponent);
        opponent->OnEnterAttackRange(*Controller);
    }
}

void EnemyTriggerer::OnTriggerExit(Collider& other) {
    if (auto* opponent = Opponent(other)) {
        Controller->OnExitAttackRange(*opponent);
        opponent->OnExitAttackRange(*Controller);
    }
}

Controller* EnemyTriggerer::Opponent(const Collider& other) const {
    auto* unit = StaticData::GetClassFromgameObject<TavroZumbit::Controller>(other.Object());
    if (!unit || !Controller) return nullptr;
    // Either unit may own the trigger, since only the union of the two layers is compared. Two
    // enemies give a single bit and fail.
    const LayerMask sides = MaskOf(Controller->Object().layer, unit->Object().layer);
    return sides == MaskOf(AllLayers::Player, AllLayers::Enemy) ? unit : nullptr;
}

} // namespace TavroZumbit
