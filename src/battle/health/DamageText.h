#pragma once

#include <string>

#include "foundation/Game.h"
#include "foundation/model/Enumerations.h"
#include "platform/tween/Ease.h"

namespace platform {
class Camera;
class Canvas;
class Text;
class UiRect;
} // namespace platform

namespace TavroZumbit {

/// One damage number: it pops, rises and goes back to its pool.
class DamageText final : public Component {
public:
    /// Without a `ContactPoint` the number stands in front of `TargetTransform`.
    void Initialize(const std::string& text, Color color, Vec3 ContactPoint, const SceneObject& TargetTransform,
                    Ref<Camera> Cam, ControllerType controllerType, const Canvas& canvas);
    void SetPosition(Vec3 offset, const Canvas& canvas);
    void EndAnim();

    Ref<UiRect> recttransform;
    Ref<Text> textMesh;
    std::string offset_param_name;
    Color startColor = kWhite;

private:
    Vec3 toFollow;
    Ref<Camera> _camera;

public:
    EaseCurve enemyAnimationCurve;
    Vec3 enemyPunchScale{0.2f};
    float enemyUpward = 200; ///< Canvas units it rises.

private:
    static float CalculateYPosition(ControllerType controllerType);
};

} // namespace TavroZumbit
