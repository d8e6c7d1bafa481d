// Health, the bar and the damage numbers.

#include "battle/health/HealthBarManager.h"

#include "battle/health/DamageTextPool.h"
#include "battle/health/Flinch.h"
#include "battle/health/WorldPin.h"
#include "battle/level/GamePlayManager.h"
#include "battle/units/CarController.h"
#include "battle/units/Player.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace TavroZumbit {
namespace {

constexpr float kTrailSeconds = 0.3f;
const Color kHurtRed{1, 0, 0, 1};

} // namespace

void HealthBarManager::OnFirstFrame() {
    canvas = GamePlayManager::instance->UiCanvas;
}

void HealthBarManager::UpdateHealthBar() {
    const float fill = currentHealth > 0 ? Ratio(currentHealth, maxHealth) : 0;
    if (healthBarForeground) healthBarForeground->fillAmount = fill;
    if (healthBarWhiteBackground) tween::Fill(*healthBarWhiteBackground, fill, kTrailSeconds);
    ShowFrame(currentHealth != 0 && currentHealth != maxHealth);
}

void HealthBarManager::ShowFrame(bool shown) {
    if (healthBarBackground) healthBarBackground->Object().SetActive(shown);
}

void HealthBarManager::UpdateHealthBarPosition(const SceneObject& transform) {
    // Most of a crowd is unhurt, and a bar that is not seen need not follow.
    if (healthBarBackground && !healthBarBackground->IsLive()) return;
    offset = transform.DrawnPosition();
    indicatingUI();
}

void HealthBarManager::indicatingUI() {
    if (canvas) PinOverWorldPoint(*recttransform, *canvas, offset);
}

void HealthBarManager::TakeDamage(float damage, DamageType, Vec3 point, SceneObject& transform,
                                  TavroZumbit::Controller* controllerData, TavroZumbit::Controller& OwnController) {
    if (isDie) return;
    currentHealth = Clamp(currentHealth - damage, 0, maxHealth);
    UpdateHealthBar();

    // A hit that names no unit flashes nothing; its number is paced and sized by this bar's own unit.
    if (controllerData) FlashUnit(*controllerData);
    TavroZumbit::Controller& unit = controllerData ? *controllerData : OwnController;
    const float pending = DamageAction.empty() ? 0 : DamageAction.back().damage;
    DamageAction = {{pending + damage, point, transform, unit}};
    if (!canShowDamage) StartRoutine(ProcessDamageQueue(unit.controllerClass.DamageCoolDownTime));

    if (currentHealth > 0) return;
    OwnController.EnemyObject = nullptr;
    OwnController.isInAttackRange = false;
    Die(true);
}

void HealthBarManager::FlashUnit(TavroZumbit::Controller& unit) {
    if (auto* lead = dynamic_cast<Player*>(&unit)) {
        Flash(damageAnim, *lead->PlayerMaterial, {&Material::color, kHurtRed, kWhite});
    } else if (auto* car = dynamic_cast<CarController*>(&unit)) {
        car->CarMaterial->materials.front().EnableKeyword("_EMISSION");
        Flash(damageAnim, *car->CarMaterial, {&Material::emission, kWhite, kBlack});
    }
}

Routine HealthBarManager::ProcessDamageQueue(float time) {
    canShowDamage = true;
    while (!DamageAction.empty()) {
        const PendingDamage hit = DamageAction.front();
        DamageAction.clear();
        if (DamageTextPool::instance && hit.unit) {
            // The bar itself lies on the canvas, by the camera. The point that it follows is where the unit is.
            DamageTextPool::instance->ShowDamageText(-hit.damage, hit.point, *hit.unit->HealthBarObject,
                                                     hit.unit->controllerClass.isEnemy ? kWhite : kHurtRed, *hit.unit);
        }
        co_await Seconds{time};
    }
    canShowDamage = false;
}

void HealthBarManager::DecideDamage(float /*damage*/, DamageType) {
    AfterAttackHealth = Clamp(currentHealth, 0, maxHealth);
    if (AfterAttackHealth <= 0) AfterDie = true;
}

} // namespace TavroZumbit
