#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"
#include "platform/scene/Template.h"
#include "platform/tween/Ease.h"

namespace platform {
class Camera;
class Canvas;
} // namespace platform

namespace TavroZumbit {

class Controller;
class DamageText;

/// Shows damage numbers, reusing those that have finished.
class DamageTextPool final : public Singleton<DamageTextPool> {
public:
    /// Shows the whole part of `text`; an exact 0 shows nothing. A zero `point` means a hit without one.
    void ShowDamageText(float text, Vec3 point, const SceneObject& damageTransform, Color color,
                        const Controller& controller);

    Ref<Canvas> canvas;
    Ref<Camera> cam;
    Template damageTextPrefab;

private:
    std::vector<Ref<DamageText>> pool; ///< Oldest first.

public:
    Color PlayerDamageColor;
    Color EmenyDamageColor;
    EaseCurve playerAnimationCurve;
    EaseCurve enemyAnimationCurve;
    float playerAnimationTime = 1;
    float enemyAnimationTime = 1.2f;
    Vec3 playerPunchScale{1.2f};
    Vec3 enemyPunchScale{1.1f};
    float playerUpward = 0.25f;
    float enemyUpward = 1;

private:
    DamageText& TakeFreeNumber();
};

} // namespace TavroZumbit
