/*
 * Plays the opening and closing of popups, the punch of pressed buttons and the story's tweens.
 * Popups share one busy flag: BeginPopup takes it, and the end of the scale tween gives it back.
 * Buttons have a flag of their own, set and cleared in Punch. Because a destroyed popup or button
 * may never reach its end callback, OnFrame watches for that and clears the flag in its place.
 */
#include "screens/feedback/AnimationController.h"

#include "foundation/objects/Singleton.h"
#include "platform/ui/Ui.h"
#include "screens/input/InputController.h"
#include "screens/input/QueueManager.h"

namespace TavroZumbit {
namespace {

constexpr float kSmallPanel = 0.5f;
constexpr float kDimAlpha = 0.86f;
constexpr float kDimSeconds = 0.1f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.25f;

// Gives a story tween its delay, easing and callbacks, so the Story_ methods differ only in what
// they move.
void Tell(Tween tween, float delay, Ease ease, Action start, Action end) {
    tween.Delay(delay).Ease(ease).OnStart(std::move(start)).Then(std::move(end));
}

/// True, once, when what an animation waits for has been destroyed.
template <class T>
bool WasLost(std::optional<Ref<T>>& awaited) {
    // An empty optional means that nothing is awaited, and a live reference that it still exists.
    // What remains is a reference to something destroyed, and the reset makes sure it is reported
    // once.
    if (!awaited || *awaited) return false;
    awaited.reset();
    return true;
}

} // namespace

void AnimationController::OnCreate() {
    ClaimInstance(Instance, *this);
}

void AnimationController::OnFrame() {
    if (WasLost(animatedPopup)) isAnimationPlaying = false;
    if (WasLost(punchedButton)) IsButtonAnimating = false;
}

// Claims the popup animation. On false another popup is still moving, and the caller gives up: the
// request is dropped, not queued, and its end action does not run.
bool AnimationController::BeginPopup(Ref<Canvas> popup) {
    if (isAnimationPlaying) return false;
    isAnimationPlaying = true;
    animatedPopup = popup;
    return true;
}

void AnimationController::PopUpOpenAnimationCall(Ref<Canvas> PopUpCanvas, Ref<Image> PopUpBgImage, Ref<Image> blackBG,
                                                 Action StartAction, Action EndAction, float delay) {
    StartRoutine(PopUpOpenAnimation(PopUpCanvas, PopUpBgImage, blackBG, StartAction, EndAction, delay));
}

Routine AnimationController::PopUpOpenAnimation(Ref<Canvas> PopUpCanvas, Ref<Image> PopUpBgImage, Ref<Image> blackBG,
                                                Action /*StartAction*/, Action EndAction, float delay) {
    if (!BeginPopup(PopUpCanvas)) co_return;
    InputController::Instance->DisableInput(*PopUpCanvas);
    co_await Seconds{delay};
    // The canvas can be destroyed during the wait. The busy flag is then cleared by OnFrame.
    if (!PopUpCanvas) co_return;

    PopUpCanvas->SetEnabled(true);
    if (QueueManager::instance) QueueManager::instance->PushScreen(PopUpCanvas->Object().Find<PopupEnumAction>());
    // The panel starts at half size, with panel and backdrop transparent, whatever a previous
    // close left behind.
    SceneObject& panel = PopUpBgImage->Object().SetLocalScale(kSmallPanel);
    blackBG->SetAlpha(0);
    tween::Fade(*blackBG, kDimAlpha, kDimSeconds);
    panel.SetActive(true);
    PopUpBgImage->SetAlpha(0);
    tween::Fade(*PopUpBgImage, 1, kOpenSeconds).Ease(Ease::OutBack);
    // No other part of the opening outlasts this tween, so its end stands for the whole. The flag
    // is cleared before EndAction runs, so that action may itself open or close a popup.
    tween::Scale(panel, 1, kOpenSeconds).Ease(Ease::OutBack).Then([this, EndAction] {
        InputController::Instance->EnableInput();
        isAnimationPlaying = false;
        Run(EndAction);
    });
}

void AnimationController::PopUpCloseAnimationCall(Ref<Canvas> PopUpCanvas, Ref<Image> PopUpBgImage, Ref<Image> blackBG,
                                                  Action StartAction, Action EndAction) {
    StartRoutine(PopUpCloseAnimation(PopUpCanvas, PopUpBgImage, blackBG, StartAction, EndAction));
}

// Leaves the screen queue at once, before anything fades. The wait and the tweens run on real
// time, so a popup can close while the game clock is stopped.
Routine AnimationController::PopUpCloseAnimation(Ref<Canvas> PopUpCanvas, Ref<Image> PopUpBgImage, Ref<Image> blackBG,
                                                 Action /*StartAction*/, Action EndAction) {
    if (!BeginPopup(PopUpCanvas)) co_return;
    if (QueueManager::instance) QueueManager::instance->PopScreeen();
    co_await RealSeconds{0.00011f};
    if (!PopUpCanvas) co_return;

    tween::Fade(*blackBG, 0, kCloseSeconds).Unscaled();
    tween::Fade(*PopUpBgImage, 0, kCloseSeconds).Ease(Ease::InBack).Unscaled();
    tween::Scale(PopUpBgImage->Object(), kSmallPanel, kCloseSeconds).Ease(Ease::InBack).Unscaled().Then([=, this] {
        // Switched off only after the fade, or the closing would not be seen.
        PopUpCanvas->SetEnabled(false);
        isAnimationPlaying = false;
        Run(EndAction);
    });
}

void AnimationController::NormalButtonClickAnim(Button& button) {
    // A press during another button's punch gets no animation. NormalButtonClick and
    // SettingButtonClickAnim do not make this check.
    if (!IsButtonAnimating) NormalButtonClick(button, -0.2f);
}

void AnimationController::NormalButtonClick(Button& button, float PunchScale) {
    Punch(button, PunchScale);
}

void AnimationController::SettingButtonClickAnim(Button& button) {
    Punch(button, -0.8f).Unscaled();
}

// Punches the button and keeps it from being pressed until the 0.2 seconds are over. A strength of
// -0.2 pushes its width and height from 1 towards 0.8. The tween is returned so that a caller can
// adjust it, as SettingButtonClickAnim does.
Tween AnimationController::Punch(Button& button, float strength) {
    IsButtonAnimating = true;
    punchedButton.emplace(button);
    button.interactable = false;
    const Tween punch = tween::PunchScale(button.Object(), {strength, strength, 1}, 0.2f, 2, 1);
    return punch.Ease(Ease::Linear).Then([this, &button] {
        button.interactable = true;
        IsButtonAnimating = false;
    });
}

void AnimationController::Story_ScaleAnim(SceneObject& transform, Vec3 EndValue, Vec3 StartValue, float Time,
                                          float Delay, platform::Ease Ease, Action StartAction, Action EndAction) {
    // The start value is applied right away, not after the delay, so the object waits in its
    // starting state.
    Tell(tween::Scale(transform.SetLocalScale(StartValue), EndValue, Time), Delay, Ease, StartAction, EndAction);
}

// Starts from the object's current scale. EndValue is the strength of the punch, not a scale to
// end on.
void AnimationController::Story_PunchScale(SceneObject& transform, Vec3 EndValue, float Time, float Delay,
                                           platform::Ease Ease, Action StartAction, Action EndAction) {
    Tell(tween::PunchScale(transform, EndValue, Time, 10, 1), Delay, Ease, StartAction, EndAction);
}

void AnimationController::Story_AnchorPos(SceneObject& transform, Vec3 EndValue, Vec3 StartValue, float Time,
                                          float Delay, platform::Ease Ease, Action StartAction, Action EndAction) {
    UiRect& rect = UiRect::Of(transform).SetAnchoredPosition(StartValue);
    Tell(tween::AnchoredMove(rect, EndValue, Time), Delay, Ease, StartAction, EndAction);
}

void AnimationController::Story_Rotate(SceneObject& transform, Vec3 EndValue, Vec3 StartValue, float Time, float Delay,
                                       platform::Ease Ease, Action StartAction, Action EndAction) {
    // Set before the delay, as in Story_ScaleAnim.
    transform.SetLocalRotation(Euler(StartValue));
    Tell(tween::LocalRotate(transform, EndValue, Time), Delay, Ease, StartAction, EndAction);
}

} // namespace TavroZumbit
