/*
 * Shows tutorial steps one at a time and ends each with a press or a tap. ShowIntro keeps the end
 * action, resets what the last step left and lets LayOut pick the parts by the step's ImageId. A
 * tap goes through EndByTap to HideIntro, which puts everything away and then runs the end action.
 * The hand is moved under objects of other screens while it points, and PutAway brings it back.
 */
#include "screens/tutorial/FTUE_Manager.h"

#include "foundation/utility/Extends.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Skeleton2D.h"
#include "platform/ui/Ui.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/feedback/ButtonFeedback.h"
#include "screens/upgrade/UpgradeUI.h"

namespace TavroZumbit {
namespace {

// The layouts that an ImageId can choose. Any other shows one of the pictures.
constexpr int kTavroPointsAtBattle = -3;
constexpr int kPointAtBattle = -2;
constexpr int kPointAtUpgrade = -1;
constexpr int kTavroSpeaks = 0;
constexpr int kDragRight = 4;
constexpr int kDragLeft = 5;

// These are positions in introDatas, compared with IntroIndex, and not ImageIds like the ones
// above. The order of that list has to match them.
constexpr int kDragRightStep = 1;
constexpr int kDragLeftStep = 7;

const Vec3 kLowDialog{-350, -700, 0};
const Vec3 kHighDialog{-350, 200, 0};
constexpr float kDimAlpha = 0.9f;

void StopPulse(SceneObject& button) {
    // A button that is not pulsing keeps its scale. One stopped in the middle of a pulse would
    // stay at an odd size, so it is set back to 1.
    if (!tween::IsTweening(button)) return;
    tween::KillAll(button);
    button.SetLocalScale(1);
}

} // namespace

void FTUE_Manager::OnCreate() {
    SingletonDontDestoy::OnCreate();
    Use<Scenes>().onLeaving.Add(*this, [this] {
        // The action may refer to objects of the scene that is going. PutAway also takes the hand
        // out from under that scene's button, or it would be destroyed together with it.
        OnClickCallback = {};
        PutAway();
    });
}

void FTUE_Manager::ShowIntro(int Index, Action inBetweenAction, Action callback) {
    OnClickCallback = std::move(callback);
    IntroIndex = Index;
    IsIntroStart = stepIsCurrent = true;
    Extends::SetEnable(FTUE_Canvas);

    // Clears the drag hint and puts the dialog low, since LayOut switches on or moves only what
    // its step needs.
    LeftRightMovement->SetActive(false);
    tween::KillAll(LeftRightHand->Object());
    StopHandAnimation();
    Extends::SetDisable(LeftRightHand);
    Extends::SetDisable(TaptoContinueText);
    TavroDialogBoxPosition->SetLocalPosition(kLowDialog);
    nextObject->SetActive(false);

    // An index outside the list throws here.
    LayOut(introDatas.at(Index));
    isClickEnable = true;
    // Runs last, so it finds the step fully laid out and can still change it.
    Run(std::move(inBetweenAction));
}

void FTUE_Manager::ShowOverlayImageOnly() {
    IsIntroStart = true;
    // Keeps HideIntro from running the action of an earlier step, which is still stored.
    stepIsCurrent = false;
    Extends::SetEnable(FTUE_Canvas);
    HideHand(0);
    LeftRightMovement->SetActive(false);
    HideDialog();
    Extends::SetDisable(TaptoContinueText);
    ShowOverlay();
}

void FTUE_Manager::HideIntro() {
    // The checks are needed because a step can also end over a level, where these screens may not
    // exist.
    if (UpgradeUI::instance) StopPulse(UpgradeUI::instance->UpgradeButton->Object());
    if (DashboardUI::instance) StopPulse(DashboardUI::instance->BattleButtonCanvas->Object());
    PlayClickSound();
    // Read before PutAway clears it. The action has to run after PutAway, or a next step that it
    // shows would be hidden again at once.
    const bool endsStep = stepIsCurrent;
    PutAway();
    if (endsStep) Run(OnClickCallback);
}

void FTUE_Manager::PutAway() {
    HandAnim->Object().SetParent(&FTUE_Canvas->Object(), Keep::LocalPose);
    IsIntroStart = stepIsCurrent = false;
    StopAnimation();
    Extends::SetDisable(FTUE_Canvas);
    Extends::SetDisable(OverlayImage);
}

/// The drag hints give way at once, so that the press which ends them already steers.
bool FTUE_Manager::EndsOnPress() const {
    return IntroIndex == kDragRightStep || IntroIndex == kDragLeftStep;
}

// One touch can bring both a press and a click. The two handlers test the step in opposite ways,
// so only one of them ends it.
void FTUE_Manager::OnPointerDown(const Pointer&) {
    if (EndsOnPress()) EndByTap();
}

void FTUE_Manager::OnPointerClick(const Pointer&) {
    if (!EndsOnPress()) EndByTap();
}

void FTUE_Manager::EndByTap() {
    if (!isClickEnable || !IsIntroStart) return;
    // Lowered first, so further taps do nothing until ShowIntro raises it again.
    isClickEnable = false;
    HideIntro();
}

// Each case also hides the parts it does not use, because the step before may have left them on.
// The pointing cases need the dashboard or the upgrade screen to exist.
void FTUE_Manager::LayOut(const IntroData& step) {
    const auto pointAtBattle = [this] {
        PointAt(*DashboardUI::instance->BattleHandPos, DashboardUI::instance->BattleButtonCanvas->Object());
    };
    switch (step.ImageId) {
        case kDragRight:
        case kDragLeft:
            ShowDragHint(step.IntroText, step.ImageId == kDragRight);
            HideDialog();
            HideHand(0);
            return ShowOverlay();
        case kTavroPointsAtBattle:
            TavroDialogBoxPosition->SetLocalPosition(kHighDialog);
            ShowDialog(step, true);
            pointAtBattle();
            return ShowOverlay();
        case kPointAtBattle:
            HideDialog();
            pointAtBattle();
            return ShowOverlay();
        case kPointAtUpgrade:
            HideDialog();
            Extends::SetDisable(OverlayImage);
            // With the close button gone and no dimming, the upgrade button stays in view as the
            // way on.
            Extends::SetDisable(UpgradeUI::instance->CloseButton);
            return PointAt(*UpgradeUI::instance->UpgradeHandPos, UpgradeUI::instance->UpgradeButton->Object());
        default:
            ShowDialog(step, step.ImageId == kTavroSpeaks);
            HideHand(1);
            return ShowOverlay();
    }
}

void FTUE_Manager::ShowDragHint(const std::string& text, bool rightward) {
    LeftRightMovement->SetActive(true);
    LeftRightText->text = text;
    LeftArrow->SetActive(!rightward);
    RightArrow->SetActive(rightward);
    Extends::SetEnable(LeftRightHand);
    StartHandAnimation(rightward); // A drag to the right starts on the left.
}

void FTUE_Manager::ShowDialog(const IntroData& step, bool withTavro) {
    TavroImage->SetActive(withTavro);
    RemoteImage->Object().SetActive(!withTavro);
    // Picture ids start at 1, so id 1 shows the first sprite.
    if (!withTavro) RemoteImage->sprite = ClampedAt(RemoteSprite, step.ImageId - 1);
    Tooltip->SetActive(true);
    Tooltip_Text->text = step.IntroText;
    PlayAnimation();
}

void FTUE_Manager::HideDialog() {
    TavroImage->SetActive(false);
    Extends::SetDisable(RemoteImage);
    Tooltip->SetActive(false);
}

void FTUE_Manager::ShowOverlay() {
    // An overlay that is already up stays as it is, so it does not fade again.
    if (OverlayImage->Object().IsActiveSelf()) return;
    Extends::SetEnable(OverlayImage);
    tween::Fade(*OverlayImage, kDimAlpha, 0.1f);
}

void FTUE_Manager::PointAt(SceneObject& handPosition, SceneObject& button) {
    Extends::SetEnable(HandAnim);
    // HideHand may have left the time scale at 0, which would freeze the hand.
    HandAnim->timeScale = 1;
    HandAnim->Play("shou");
    SetPosition(handPosition);

    // A second sequence on the same button would add its punch to the first.
    if (tween::IsTweening(button)) return;
    tween::Sequence(button)
        .Append(tween::PunchScale(button, {-0.1f, -0.1f, 1}, AnimClickFrameIndex / AnimTotalFrame, 2, 1))
        .AppendPause(AnimDelayFrameIndex / AnimTotalFrame)
        .Loops(Tween::kForever);
}

void FTUE_Manager::SetPosition(SceneObject& position) {
    HandAnim->Object().SetParent(&position, Keep::LocalPose);
    // With a zero offset the hand sits exactly on the marker and moves along with it.
    HandAnim->Object().SetLocalPosition({});
}

void FTUE_Manager::HideHand(float timeScale) {
    HandAnim->timeScale = timeScale;
    HandAnim->Play("None");
    Extends::SetDisable(HandAnim);
}

void FTUE_Manager::SetCamera(Ref<Camera> camera) {
    FTUE_Canvas->SetCamera(camera);
}

void FTUE_Manager::StartHandAnimation(bool isLeft) {
    LeftRightHand->SetBool("IsLeft", isLeft);
    // ShowIntro sets the speed to 0 before each step, so the hand would stand still without this.
    LeftRightHand->speed = 1;
}

void FTUE_Manager::StopHandAnimation() {
    LeftRightHand->speed = 0;
}

void FTUE_Manager::PlayAnimation() {
    // The animator is optional, here and in StopAnimation.
    if (ImageAnim) ImageAnim->SetEnabled(true);
}

void FTUE_Manager::StopAnimation() {
    if (ImageAnim) ImageAnim->SetEnabled(false);
}

} // namespace TavroZumbit
