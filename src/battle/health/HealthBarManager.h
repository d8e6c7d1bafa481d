#pragma once

#include <vector>

#include "foundation/Game.h"
#include "foundation/model/Enumerations.h"
#include "platform/tween/Tween.h"

namespace platform {
class Canvas;
class Image;
class UiRect;
} // namespace platform

namespace TavroZumbit {

class CarController;
class Controller;
class Enemy;

/// One unit's health and the bar that shows it. It runs the unit's death, and tells the level when that ends it.
class HealthBarManager final : public Component {
public:
    /// Hits that wait to be shown as one number.
    struct PendingDamage {
        float damage;
        Vec3 point;
        Ref<SceneObject> transform;
        Ref<TavroZumbit::Controller> unit;
    };

    /// `controllerData` may be null: then nothing flashes, and `OwnController` stands for it in the number.
    void TakeDamage(float damage, DamageType damageType, Vec3 point, SceneObject& transform,
                    TavroZumbit::Controller* controllerData, TavroZumbit::Controller& OwnController);
    /// Marks the unit as doomed if its health is gone already; the amount plays no part.
    void DecideDamage(float damage, DamageType damageType);
    /// Without `isKillByPlayer`, removes an enemy that was left behind: counted, but at once and without coins.
    void Die(bool isKillByPlayer);

    void UpdateHealthBar();
    void UpdateHealthBarPosition(const SceneObject& transform);
    void indicatingUI();
    void DestroyWithAnimation() {}

    Ref<Image> healthBarBackground;      ///< The frame, which holds both fills. Hidden at full health and at none.
    Ref<Image> healthBarWhiteBackground; ///< Trails behind the foreground.
    Ref<Image> healthBarForeground;
    float maxHealth = 100;
    float currentHealth = 0;
    Ref<SceneObject> healthBarObject;
    bool isDie = false;
    bool AfterDie = false; ///< Doomed: aiming passes it over.
    float AfterAttackHealth = 0;
    std::vector<PendingDamage> DamageAction; ///< Never more than one.

private:
    bool canShowDamage = false; ///< The routine that paces the numbers is running.

public:
    Ref<Canvas> canvas;
    Ref<UiRect> recttransform;
    Ref<TavroZumbit::Controller> Controller;

private:
    void OnFirstFrame() override;

    void ShowFrame(bool shown);
    void FlashUnit(TavroZumbit::Controller& unit);
    Routine ProcessDamageQueue(float time);

    void RemoveLeftBehind(Enemy& enemy);
    void BeginDeath(TavroZumbit::Controller& unit);

    Routine DestroyWithAnimation(Ref<TavroZumbit::Controller> controller);
    Routine CarBlastAnimation(Ref<CarController> carController);

    Tween damageAnim;
    Vec3 offset; ///< The world point last followed.
};

} // namespace TavroZumbit
