/*
 * Places a damage number at a hit, then pops and raises it until it hides itself. Initialize
 * resets text, colour, place and tweens, so a used number can start over. The inactive state that
 * EndAnim leaves is what DamageTextPool searches for.
 */
#include "battle/health/DamageText.h"

#include "battle/health/WorldPin.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace TavroZumbit {
namespace {

constexpr float kFontSize = 10;
/// A contact point whose squared length is below this is "no point".
constexpr float kNoPointSquared = 9.9999994e-11f;
/// How far in front of its unit a number without a contact point stands.
constexpr float kStandOff = 10;
constexpr float kPopSeconds = 0.25f;
constexpr int kPopVibrato = 10;
constexpr float kRiseSeconds = 0.5f;

} // namespace

void DamageText::Initialize(const std::string& text, Color color, Vec3 ContactPoint, const SceneObject& TargetTransform,
                            Ref<Camera> Cam, ControllerType controllerType, const Canvas& canvas) {
    textMesh->fontSize = kFontSize;
    textMesh->text = text;
    textMesh->color = startColor = color;

    const bool hasPoint = glm::dot(ContactPoint, ContactPoint) >= kNoPointSquared;
    toFollow = hasPoint ? ContactPoint : TargetTransform.Position() - kForward * kStandOff;
    // The unit's class sets the height even when there is a contact point: a hit at y 2 on a
    // Medium unit shows its number at y 7.
    toFollow.y = CalculateYPosition(controllerType);

    Object().SetActive(true);
    _camera = Cam;
    Object().MoveToLast();
    // Must come before the tweens, since the rise is measured from the anchored position, and a
    // reused number still has that of its last flight.
    SetPosition(toFollow, canvas);

    UiRect& rect = *recttransform;
    // The rise runs alongside the pop, so the number hides after 0.5 seconds, the longer of the
    // two, not after 0.75.
    tween::Sequence(*this)
        .Append(
            tween::PunchScale(rect.Object(), enemyPunchScale, kPopSeconds, kPopVibrato, 1).Ease(enemyAnimationCurve))
        .Join(tween::AnchoredMoveY(rect, rect.AnchoredPosition().y + enemyUpward, kRiseSeconds).Ease(Ease::OutCirc))
        .Then([this] { EndAnim(); });
}

void DamageText::SetPosition(Vec3 offset, const Canvas& canvas) {
    PinOverWorldPoint(*recttransform, canvas, offset);
}

void DamageText::EndAnim() {
    Object().SetActive(false);
}

float DamageText::CalculateYPosition(ControllerType controllerType) {
    switch (controllerType) {
        case ControllerType::Small: break;
        case ControllerType::Medium: return 7;
        case ControllerType::Large: return 8;
        case ControllerType::Boss: return 10;
    }
    return 5;
}

} // namespace TavroZumbit
