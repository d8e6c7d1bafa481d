// The rescue target's picture and bar, and the fill that brings a won level into them.

#include <fmt/core.h>

#include "foundation/StaticData.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DDOLData.h"
#include "foundation/state/ScoreHandles.h"
#include "foundation/utility/CutLines.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/Ui.h"
#include "screens/RunLongCanvases.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/dashboard/FilIconImageAnim.h"
#include "screens/input/InputController.h"
#include "screens/tutorial/FTUE_Manager.h"

namespace TavroZumbit {
namespace {

constexpr int kFillIcons = 20;
constexpr int kFillIconOrder = 100;
constexpr float kFillIconScale = 1.5f;

// The number of levels in a target's rescue, used as the "y" in the "x/y" text and as the number
// of cut lines asked for.
int LevelsOf(int target) {
    return int(DDOLData::instance->Target(target).AllLevelData.size());
}

} // namespace

// Loads a target's name, cut lines and both pictures, and leaves the coloured picture completely
// filled. That full state is a starting point: DrainPicture empties it from there, and
// LevelProgressedUpdate replaces it with the old progress before filling.
void DashboardUI::SetDashboardNameAndProgress(int newLevelData) {
    const LevelProgessClass& target = DDOLData::instance->Target(newLevelData);
    ModelName->text = target.ModelName;
    MatchCutLines(AllCutLine, LevelsOf(newLevelData), CutLinePrefab, *CutLineParent);
    ShowCaptivePicture(target.ModelUnProgress);
    ModelProgressImg->ShowAtNativeSize(target.ModelProgressed);
    ModelProgressImg->fillAmount = 1;
}

// Without animation the saved progress and the villain are shown at once. With it, the text and
// slider count down from the old target's level count to 0 in a second, and only then does the
// text change to the new target. Going from a target of 5 levels to one of 8 shows "5/5" down to
// "0/5", then "0/8".
void DashboardUI::SetDashboardProgressValue(int oldLevelData, int newLevelData, bool isAnim) {
    if (!isAnim) {
        ShowProgressText(DDOLData::instance->CurrentTargetProgress(), LevelsOf(newLevelData));
        return ShowVillain();
    }
    // The face is changed by the middle callback, when it has shrunk to a third, so the swap is
    // hardly seen.
    DoPunchScale(VillainFaceImage->Object(), [this] { ShowVillain(); }, {});
    const int oldLevels = LevelsOf(oldLevelData);
    const auto countDown = [=, this](float TotalProgress) {
        ShowProgressText(int(TotalProgress), oldLevels);
        ModelProgressSlider->SetValue(TotalProgress);
    };
    tween::Between(*this, float(oldLevels), 0.0f, 1, countDown).Then([=, this] {
        ShowProgressText(0, LevelsOf(newLevelData));
    });
}

void DashboardUI::ShowProgressText(int won, int levels) {
    ProgressText->text = fmt::format("{0}/{1}", won, levels);
}

void DashboardUI::ShowCaptivePicture(const Sprite& picture) {
    ModelUnprogressImg->ShowAtNativeSize(picture);
    ModelProgressMask->ShowAtNativeSize(picture);
}

void DashboardUI::ShowVillain() {
    VillainFaceImage->ShowAtNativeSize(ClampedAt(VillainImageSprites, StaticData::playerData.CurrentModelLevelIndex));
}

// Brings the bar, the text and the picture from the old progress to the new. Input is locked here
// and handed on to OnFillComplete, which runs when the bar's tween ends.
void DashboardUI::LevelProgressedUpdate(float oldProgress, float ProgressData, float finalProgress) {
    const float from = std::max(oldProgress, 0.0f);
    // With no change, or no progress, the fill takes zero seconds. The tween is started all the
    // same, because OnFillComplete hangs on its end.
    const float seconds = from != ProgressData && ProgressData != 0 ? FillAnimTime : 0;
    LockInput();

    ModelProgressSlider->SetMaxValue(finalProgress);
    const auto showBar = [=, this](float TotalProgress) {
        ProgressText->text = fmt::format("{0}/{1}", ProgressData, finalProgress); // The count it ends on.
        ModelProgressSlider->SetValue(TotalProgress);
    };
    tween::Between(*this, from, ProgressData, seconds, showBar).Delay(FillImageDelay).Then([=, this] {
        OnFillComplete(ProgressData >= finalProgress);
    });

    // Both shares are of the whole target: going from 2 to 3 of 4 levels fills the picture from
    // 0.5 to 0.75.
    const float oldFill = Ratio(from, finalProgress);
    const float fill = Ratio(ProgressData, finalProgress);
    ModelProgressImg->fillAmount = oldFill;
    tween::Fill(*ModelProgressImg, fill, seconds).Delay(FillImageDelay);
    MoveParticleEffect(fill, oldFill);
    StartRoutine(MoveIconEffect(fill, oldFill));

    // The picture and its bar stay raised with the tutorial overlay until StartIntroLevel1 or
    // StartIntroLevel2 lowers them again.
    if (ForcedUpgradeDue() < 0) return;
    Raise(*ImageCanvas);
    Raise(*ProgressCanvas);
    FTUE_Manager::instance->ShowOverlayImageOnly();
}

void DashboardUI::OnFillComplete(bool targetIsFull) {
    // Of two fills that overlap, only the first finds the saved target still full.
    if (targetIsFull && DDOLData::instance->IsRescueDue()) {
        // Input stays locked on this path; the other branch is the one that gives it back.
        ScoreHandles::instance->Updatelevel(1);
    } else {
        InputController::Instance->EnableInput();
    }
    const int controller = ForcedUpgradeDue();
    if (controller == int(ControllerName::Tavro)) StartIntroLevel1();
    if (controller == int(ControllerName::Formula1)) StartIntroLevel2();
}

// Carries the particle effect up the picture with the same delay and duration as the fill, so that
// both start and finish together. In a picture 400 high, a fill from 0.5 to 0.75 moves it from 200
// to 300. The clamp keeps it inside the picture if the progress exceeds the target.
void DashboardUI::MoveParticleEffect(float fillAmount, float oldFillAmt) {
    const float height = ModelProgressImg->GetRect().Height();
    UiRect& effect = UiRect::Of(ImageFillParticleEffect->Object());
    // Nothing will be filled, so the effect is put at its resting height without sound or
    // particles.
    if (fillAmount == 0 || oldFillAmt == fillAmount) {
        effect.SetAnchoredY(Clamp01(fillAmount) * height);
        return;
    }
    AudioManager::Instance->PlaySound(ClipName::Area_Fill);
    effect.Object().SetActive(true);
    ImageFillParticleEffect->Play();
    effect.SetAnchoredY(Clamp01(oldFillAmt) * height);
    tween::AnchoredMoveY(effect, Clamp01(fillAmount) * height, FillAnimTime)
        .Delay(FillImageDelay)
        .Ease(Ease::OutSine)
        .Then([this] {
            ImageFillParticleEffect->Stop();
            ImageFillParticleEffect->Object().SetActive(false);
        });
}

Routine DashboardUI::MoveIconEffect(float targetFill, float oldFill) {
    if (oldFill == targetFill || targetFill == 0) co_return;
    IconObj.clear();
    for (int i = 0; i < kFillIcons; ++i) {
        SceneObject& icon = FillObjectPrefab.Instantiate(mainCanvas->Object());
        IconObj.emplace_back(icon.Get<FilIconImageAnim>());
        icon.SetPosition(StaticData::WinLossScreenIconPosition);
        Sort(icon.Get<Canvas>(), Sortinglayer::FTUE, kFillIconOrder);
    }
    const std::vector icons = IconObj; // Another fill may replace the list before these have all left.
    for (const Ref<FilIconImageAnim>& icon : icons) {
        icon->Object().SetLocalScale(kFillIconScale);
        // The icons aim at the particle effect, which is itself moving, so they land where the
        // fill has got to.
        icon->StartAnim(ImageFillParticleEffect->Object());
        co_await Seconds{Dice().Float(0.08f, 0.12f)};
    }
}

void DashboardUI::DoObjectAnim() {
    // Icons land faster than the half-second punch plays out. Finishing the running punch first
    // returns the picture to its proper scale; otherwise each new punch would start from a
    // distorted one.
    ObstacleScaleAnim.Complete();
    ObstacleScaleAnim = tween::PunchScale(ModelUnprogressImg->Object(), Object().LocalScale() * 0.02f, 0.5f, 1, 1);
}

// Shrinks the object to a third, runs `action` at the smallest point, then grows it to a scale of
// 1, whatever scale it had before. Each half takes 0.5 seconds of unscaled time.
void DashboardUI::DoPunchScale(SceneObject& transform, Action action, Action CompleteAction) {
    tween::Scale(transform, 1.0f / 3, 0.5f).Ease(Ease::InBack).Unscaled().Then([=, &transform] {
        Run(action);
        tween::Scale(transform, 1, 0.5f).Ease(Ease::OutBack).Unscaled().Then(CompleteAction);
    });
}

} // namespace TavroZumbit
