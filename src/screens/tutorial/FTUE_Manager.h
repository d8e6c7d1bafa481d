#pragma once

#include "foundation/model/IntroData.h"
#include "foundation/objects/Singleton.h"
#include "platform/paint/Sprite.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class Animator;
class Camera;
class Canvas;
class Image;
class Skeleton2D;
class Text;
} // namespace platform

namespace TavroZumbit {

/// The tutorial's overlay, which shows one step at a time over the dashboard or a paused level.
/// A step belongs to the scene that showed it, and is cancelled when that scene is left.
class FTUE_Manager final : public SingletonDontDestoy<FTUE_Manager>,
                           public PointerDownHandler,
                           public PointerClickHandler {
public:
    Sprite CircusBG; ///< Stands in for the rescue picture during the opening story.
    Ref<Canvas> FTUE_Canvas;
    Ref<Image> OverlayImage;
    Ref<Text> TaptoContinueText;
    Ref<SceneObject> TavroImage;
    Ref<SceneObject> TavroDialogBoxPosition;
    Ref<SceneObject> Tooltip;
    Ref<Text> Tooltip_Text;
    Ref<Animator> ImageAnim;
    Ref<Image> RemoteImage;
    std::vector<Sprite> RemoteSprite; ///< By ImageId, from 1.
    Ref<Skeleton2D> HandAnim;         ///< The pointing hand.

    // The drag hint
    Ref<SceneObject> LeftRightMovement;
    Ref<SceneObject> LeftArrow;
    Ref<SceneObject> RightArrow;
    Ref<Animator> LeftRightHand;
    Ref<Text> LeftRightText;

    std::vector<IntroData> introDatas;
    Action OnClickCallback; ///< The end action of the step shown last.
    int IntroIndex = 0;
    bool IsIntroStart = false; ///< A step, or the overlay alone, is showing.
    bool isClickEnable = false;
    Ref<SceneObject> nextObject;

    // The pointing hand's rhythm, which a pulsing button follows
    static constexpr float AnimTotalFrame = 25;
    static constexpr float AnimClickFrameIndex = 7;
    static constexpr float AnimDelayFrameIndex = 25;

    /// `inBetweenAction` runs at once, and `callback` when the step ends.
    void ShowIntro(int Index, Action inBetweenAction, Action callback);
    void ShowOverlayImageOnly();
    void HideIntro();
    void SetCamera(Ref<Camera> camera);
    void StartHandAnimation(bool isLeft);
    void StopHandAnimation();
    void PlayAnimation();
    void StopAnimation();
    void OnOverlayButtonClick() {}

private:
    void OnCreate() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

    bool EndsOnPress() const;
    void EndByTap();
    void PutAway();

    void LayOut(const IntroData& step);
    void ShowDragHint(const std::string& text, bool rightward);
    void ShowDialog(const IntroData& step, bool withTavro);
    void HideDialog();
    void ShowOverlay();
    void PointAt(SceneObject& handPosition, SceneObject& button);
    void SetPosition(SceneObject& position);
    void HideHand(float timeScale);

    bool stepIsCurrent = false; ///< Not so while the overlay shows alone.
};

} // namespace TavroZumbit
