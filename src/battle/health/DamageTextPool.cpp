/*
 * Turns a damage amount into a number on the canvas, adding to the pool only when every number in
 * it is still active.
 */
#include "battle/health/DamageTextPool.h"

#include "battle/health/DamageText.h"
#include "battle/units/Controller.h"
#include "foundation/StaticData.h"

namespace TavroZumbit {

void DamageTextPool::ShowDamageText(float text, Vec3 point, const SceneObject& damageTransform, Color color,
                                    const Controller& controller) {
    if (text == 0) return;
    // The cast cuts toward zero, so -12.7 is formatted as -12.
    TakeFreeNumber().Initialize(StaticData::FormatNum(int(text)), color, point, damageTransform, cam,
                                controller.controllerClass.controllerType, *canvas);
}

// A reused number is returned still inactive, so it has to be initialized before the next search,
// which would otherwise find it again.
DamageText& DamageTextPool::TakeFreeNumber() {
    const auto free = std::ranges::find_if(pool, [](const auto& number) { return !number->Object().IsActiveSelf(); });
    if (free != pool.end()) return **free;
    return *pool.emplace_back(damageTextPrefab.Instantiate(Object()).Get<DamageText>());
}

} // namespace TavroZumbit
