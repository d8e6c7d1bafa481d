#pragma once

#include <optional>

#include "foundation/Game.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class Canvas;
class Image;
} // namespace platform

namespace TavroZumbit {

/// The animations that the screens share: popups that open and close, button punches and a few general tweens.
class AnimationController final : public Component {
public:
    static inline Ref<AnimationController> Instance;

    bool isAnimationPlaying = false; ///< A popup opens or closes; further requests are dropped meanwhile.
    bool IsButtonAnimating = false;

    /// Locks input, waits `delay` seconds, queues the popup for the back key, pops it in and unlocks again.
    void PopUpOpenAnimationCall(Ref<Canvas> PopUpCanvas, Ref<Image> PopUpBgImage, Ref<Image> blackBG,
                                Action StartAction, Action EndAction, float delay);
    Routine PopUpOpenAnimation(Ref<Canvas> PopUpCanvas, Ref<Image> PopUpBgImage, Ref<Image> blackBG, Action StartAction,
                               Action EndAction, float delay);
    void PopUpCloseAnimationCall(Ref<Canvas> PopUpCanvas, Ref<Image> PopUpBgImage, Ref<Image> blackBG,
                                 Action StartAction, Action EndAction);
    Routine PopUpCloseAnimation(Ref<Canvas> PopUpCanvas, Ref<Image> PopUpBgImage, Ref<Image> blackBG,
                                Action StartAction, Action EndAction);

    /// The button cannot be pressed during its punch.
    void NormalButtonClickAnim(Button& button);
    void NormalButtonClick(Button& button, float PunchScale);
    void SettingButtonClickAnim(Button& button);

    void Story_ScaleAnim(SceneObject& transform, Vec3 EndValue, Vec3 StartValue, float Time, float Delay,
                         platform::Ease Ease, Action StartAction, Action EndAction);
    void Story_PunchScale(SceneObject& transform, Vec3 EndValue, float Time, float Delay, platform::Ease Ease,
                          Action StartAction, Action EndAction);
    void Story_AnchorPos(SceneObject& transform, Vec3 EndValue, Vec3 StartValue, float Time, float Delay,
                         platform::Ease Ease, Action StartAction, Action EndAction);
    void Story_Rotate(SceneObject& transform, Vec3 EndValue, Vec3 StartValue, float Time, float Delay,
                      platform::Ease Ease, Action StartAction, Action EndAction);

    bool IsAnimationRunning() const { return isAnimationPlaying || IsButtonAnimating; }
    void handleAnimationFlag(bool IsTrue) { isAnimationPlaying = IsButtonAnimating = IsTrue; }

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Says whether the popup may animate now.
    bool BeginPopup(Ref<Canvas> popup);
    Tween Punch(Button& button, float strength);

    // What each flag waits for. Either may go with its scene before the animation ends.
    std::optional<Ref<Canvas>> animatedPopup;
    std::optional<Ref<Button>> punchedButton;
};

} // namespace TavroZumbit
