// The level-complete sequence, from top to bottom: a friend is freed, and after a tap the next one is brought in.

#include "foundation/data/DDOLData.h"
#include "foundation/utility/Extends.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/Ui.h"
#include "screens/RunLongCanvases.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/input/InputController.h"

namespace TavroZumbit {
namespace {

// How far to the side a picture is parked or sent: the next friend waits this far to the left, and
// the freed one leaves this far to the right.
constexpr float kOffScreenX = 1200;
constexpr float kOverlaySeconds = 0.3f;
const Vec3 kPicturePunch{0.05f};

} // namespace

// Without animation the lock lasts just for this call. With it, the sequence takes over the lock,
// lifts it for the tap and lifts it for good in DrainPicture.
void DashboardUI::LevelUpdate(int OldlevelData, int levelData, bool isAnim) {
    LockInput();
    if (isAnim) return StartLevelCompleteAnimation(OldlevelData, levelData);
    SetDashboardNameAndProgress(levelData);
    SetDashboardProgressValue(OldlevelData, levelData, false);
    InputController::Instance->EnableInput();
}

void DashboardUI::StartLevelCompleteAnimation(int OldLevelData, int levelData) {
    const LevelProgessClass& rescued = DDOLData::instance->Target(OldLevelData);
    LockInput();
    // The freed friend's picture is laid exactly over the dashboard's own, so that CelebrateRescue
    // can exchange the two without a visible jump.
    const Vec3 picturePosition = ModelUnprogressImg->Object().LocalPosition();
    LevelCompletedModelImage->Object().Parent()->SetLocalPosition(ModelPivotPoint->LocalPosition());
    LevelCompletedModelImage->Object().SetLocalPosition(picturePosition);
    LevelCompletedSideModelImage->Object().SetLocalPosition(picturePosition - kRight * kOffScreenX);
    LevelCompletedModelName->text = rescued.ModelName + "\nRescued!";

    LevelCompletedScreen->SetActive(true);
    Extends::SetDisable(TapToContinue);
    LevelCompletedScreenOverlay->alpha = 0;
    tween::Fade(*LevelCompletedScreenOverlay, 1, kOverlaySeconds);
    tween::Scale(LevelCompletedModelName->Object().SetLocalScale(0), 1, 1).Ease(Ease::OutBack);

    // Hidden for now, because the dashboard's picture plays the punch first.
    Extends::SetDisable(LevelCompletedModelImage);
    LevelCompletedModelImage->sprite = rescued.ModelProgressed;
    Raise(*ImageCanvas);
    tween::PunchScale(*ModelPivotPoint, kPicturePunch, 1, 1, 1).Ease(Ease::OutBack).Then([this] { CelebrateRescue(); });

    Extends::SetDisable(LevelCompletedSideModelImage);
    // The second half is only stored here. LevelCompleteClick runs it when the player taps.
    AfterLevelAnimCompleteAction = [=, this] { OnLevelCompleteButtonClick(OldLevelData, levelData); };
}

void DashboardUI::CelebrateRescue() {
    Extends::SetEnable(LevelCompletedModelImage);
    ModelPivotPoint->SetActive(false);
    Lower(*ImageCanvas);
    LevelCompleteConfetti->Play();
    LevelCompleteConfetti2->Play();
    // The button and the input come back together when the tween starts, after the 2 second delay,
    // so the confetti gets its moment before a tap counts.
    tween::Scale(TapToContinue->Object(), 1, 0.5f).Ease(Ease::OutBack).Delay(2).OnStart([this] {
        InputController::Instance->EnableInput();
        Extends::SetEnable(TapToContinue);
    });
}

// Takes the stored action out of its field before running it, so a second tap cannot start the
// second half again.
void DashboardUI::LevelCompleteClick() {
    // Something else may have lifted the input lock while the first half still plays.
    if (TapToContinue->Object().IsActiveSelf()) Run(std::exchange(AfterLevelAnimCompleteAction, {}));
}

// Slides the freed friend out to the right while the next one comes in from the left. With the
// centre at x = 0, one goes from 0 to 1200 and the other from -1200 to 0.
void DashboardUI::OnLevelCompleteButtonClick(int OldLevelData, int newLevelData) {
    LockInput();
    Extends::SetDisable(TapToContinue);

    SceneObject& leaving = LevelCompletedModelImage->Object();
    SceneObject& coming = LevelCompletedSideModelImage->Object();
    const Vec3 centre = leaving.LocalPosition();
    leaving.SetActive(true);
    tween::LocalMove(leaving, {centre.x + kOffScreenX, coming.LocalPosition().y, 0}, 1);
    coming.SetActive(true);
    // Shown in its coloured form, to match the full picture that the dashboard shows before it is
    // drained.
    LevelCompletedSideModelImage->sprite = DDOLData::instance->Target(newLevelData).ModelProgressed;
    tween::LocalMove(coming, centre, 1);

    tween::Scale(LevelCompletedModelName->Object(), 0, 0.5f).Then([=, this] {
        IntroduceTarget(OldLevelData, newLevelData);
    });
}

void DashboardUI::IntroduceTarget(int OldLevelData, int newLevelData) {
    LevelCompletedModelName->text = DDOLData::instance->Target(newLevelData).ModelName;
    // The dashboard changes target while ModelPivotPoint is still switched off, so its picture is
    // ready before it is seen.
    SetDashboardNameAndProgress(newLevelData);
    Raise(*ImageCanvas);
    // The name took 0.5 seconds to shrink and takes 1 to grow, so the one-second slide is over
    // before the dashboard's picture replaces the sliding one.
    tween::Scale(LevelCompletedModelName->Object(), 1, 1).Ease(Ease::OutBack).Then([=, this] {
        ModelPivotPoint->SetActive(true);
        Extends::SetDisable(LevelCompletedSideModelImage);
        tween::Fade(*LevelCompletedScreenOverlay, 0, kOverlaySeconds).Then([=, this] {
            DrainPicture(OldLevelData, newLevelData);
        });
    });
}

// Empties the picture in the same second in which the count runs down to 0. The punch is shorter:
// the screen closes and input returns after half a second.
void DashboardUI::DrainPicture(int OldLevelData, int newLevelData) {
    SetDashboardProgressValue(OldLevelData, newLevelData, true);
    ModelProgressImg->fillAmount = 1;
    tween::Fill(*ModelProgressImg, 0, 1);
    tween::PunchScale(*ModelPivotPoint, kPicturePunch, 0.5f, 1, 1).Then([this] {
        Lower(*ImageCanvas);
        LevelCompletedScreen->SetActive(false);
        InputController::Instance->EnableInput();
    });
}

} // namespace TavroZumbit
