/*
 * Flies an icon along a bent path to a target that may be moving, while it shrinks and spins. The
 * scale tween decides when the flight is over: its end jolts the dashboard's picture and destroys
 * the icon. The routine beside it moves the icon over the same duration.
 */
#include "screens/dashboard/FilIconImageAnim.h"

#include "foundation/StaticData.h"
#include "screens/dashboard/DashboardUI.h"

namespace TavroZumbit {
namespace {

constexpr float kLandingScale = 0.4f;
const Vec3 kBow{0.6f, 0.5f, 0}; ///< How far the path bends, in world units.

} // namespace

void FilIconImageAnim::StartAnim(SceneObject& endObject) {
    tween::Scale(Object(), kLandingScale, duration).Ease(Ease::InOutFlash).Then([this] {
        DashboardUI::instance->DoObjectAnim();
        Object().Destroy();
    });
    StartRoutine(StartAnimFillIcon(endObject));
}

Routine FilIconImageAnim::StartAnimFillIcon(Ref<SceneObject> endObject) {
    SceneObject& icon = Object();
    const float PartcleAnimTime = Dice().Float(0.05f, 0.2f);
    for (float elapsedTime = 0; elapsedTime < duration;) {
        const float t = elapsedTime / duration;
        // The curve is rebuilt each frame from where the icon is now to where the target is now.
        const Vec3 start = icon.Position();
        const Vec3 end = endObject->Position();
        icon.SetPosition(StaticData::CalculateParabolicPosition(start, (start + end) / 2.0f + kBow, end, t));

        elapsedTime += GameClock().delta;
        // The flag keeps this to one burst, 0.05 to 0.2 seconds before landing.
        if (!isGenerateparticle && duration - elapsedTime < PartcleAnimTime) {
            isGenerateparticle = true;
            FillParticleObject.Instantiate(icon.Position(), {}, icon.Parent());
        }
        icon.SetRotation(Euler({0, 0, Clamp01(t) * 360}));
        co_await NextFrame{};
    }
}

} // namespace TavroZumbit
