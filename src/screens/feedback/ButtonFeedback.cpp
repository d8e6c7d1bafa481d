/*
 * Answers a press with a click sound and a brief shrinking punch. The two components look up their
 * own rectangle on the first frame, and a press then dips the target rectangle if one is set, or
 * else that own one. A button leaves a running tween alone, while a picture completes it and dips
 * again.
 */
#include "screens/feedback/ButtonFeedback.h"

#include "foundation/audio/AudioManager.h"
#include "platform/ui/Ui.h"
#include "screens/tutorial/FTUE_Manager.h"

namespace TavroZumbit {
namespace {

void Dip(SceneObject& object, Vec3 punch, float seconds) {
    tween::PunchScale(object, punch, seconds, 2, 1).Ease(Ease::Linear).Then([&object] { object.SetLocalScale(1); });
}

} // namespace

void PlayClickSound() {
    AudioManager::Instance->PlaySound(ClipName::Sound_ButtonClick);
}

void PunchPressed(SceneObject& button) {
    if (!tween::IsTweening(button)) Dip(button, {-0.1f, -0.1f, 1}, 0.25f);
}

void BtnAnimation::OnFirstFrame() {
    LocalRectTransform = UiRect::Of(Object());
    LocalButton = Object().Get<Button>();
}

void BtnAnimation::OnPointerDown(const Pointer&) {
    if (IgnoreConditions || !LocalButton || !LocalButton->interactable || !LocalButton->IsEnabled()) return;
    // While the tutorial has IsIntroStart set, the sound is dropped but the dip below still plays.
    if (!FTUE_Manager::instance || !FTUE_Manager::instance->IsIntroStart) PlayClickSound();
    PunchPressed((TargetRectTransform ? TargetRectTransform : LocalRectTransform)->Object());
}

void DashboardImageClickAnim::OnFirstFrame() {
    LocalRectTransform = UiRect::Of(Object());
}

void DashboardImageClickAnim::OnPointerDown(const Pointer&) {
    if (IgnoreConditions || !LocalRectTransform) return;
    PlayClickSound();
    SceneObject& target = (TargetRectTransform ? TargetRectTransform : LocalRectTransform)->Object();
    // Completing the old tweens first keeps quick presses from punching a scale that is already
    // part-way through a dip.
    tween::CompleteAll(target);
    Dip(target, Vec3(-0.1f), 0.2f);
}

} // namespace TavroZumbit
