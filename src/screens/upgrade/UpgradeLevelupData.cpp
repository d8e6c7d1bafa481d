/*
 * Draws one controller's card and opens the popup for it. Initialized picks the controller and
 * makes the first drawing; after that the card does not follow the progress by itself, so code
 * that changes the progress calls updateUI, as UpgradeUI does after a purchase. A tap reads the
 * progress afresh and does not rely on the copy last drawn.
 */
#include "screens/upgrade/UpgradeLevelupData.h"

#include <fmt/core.h>

#include "foundation/data/DDOLData.h"
#include "platform/ui/Ui.h"
#include "screens/feedback/ButtonFeedback.h"
#include "screens/input/InputController.h"
#include "screens/upgrade/UpgradeScrollView.h"
#include "screens/upgrade/UpgradeUI.h"

namespace TavroZumbit {

void UpgradeLevelupData::OnFirstFrame() {
    LocalRectTransform = UiRect::Of(ClickButton->Object());
}

void UpgradeLevelupData::Initialized(int i) {
    index = i;
    levelUpScriptableData = DDOLData::instance->AllLevelUpData[i];
    ClickButton->Object().name = fmt::format("UpgradeCard{}", i);
    updateUI(false);
}

void UpgradeLevelupData::updateUI(bool /*isAnim*/) {
    const LevelUpScriptable& controller = *levelUpScriptableData;
    CurrentUpgradeData = DDOLData::instance->ProgressOf(index);
    UpgradeBgImg->sprite = ClampedAt(UpgradeScrollView::instance->AllBgSprite, int(controller.cardType));
    // With three levels, a CurrentLevelIndex of 1 gives 2 here, and 2 gives 2 again, so a card at
    // the top level shows that level's own picture and card price.
    nextIndex = UpgradeLadder(controller, CurrentUpgradeData).nextLevel;
    levelText->text = std::to_string(CurrentUpgradeData.CurrentLevelIndex + 1);

    const GunsBehavious& next = *controller.eachGunBehaviour[nextIndex];
    CardProgressText->text = fmt::format("{0} / {1}", CurrentUpgradeData.TotalCard, next.LevelupCardValue);
    WeaponName->text = controller.LevelupName;
    UpgradeImage->sprite = next.UpgradeImageSprite;
    upgradeProgress->SetMaxValue(float(next.LevelupCardValue));
    upgradeProgress->SetValue(float(CurrentUpgradeData.TotalCard));

    const bool unavailable = CurrentUpgradeData.isUnavailable;
    // Unavailable outranks locked, so a controller with both flags shows only the sign for the
    // first.
    const bool locked = CurrentUpgradeData.isLock && !unavailable;
    Lock_Object->SetActive(locked);
    ComminSoon_Object->SetActive(unavailable);
    if (unavailable) UpgradeImage_Object->SetActive(false);
    if (locked) WeaponData_Object->SetActive(false);
    ClickButton->interactable = !unavailable;
}

void UpgradeLevelupData::OpenUpdatePopup() {
    if (!InputController::CanInput) return;
    const UpgradeData progress = DDOLData::instance->ProgressOf(index);
    if (progress.isUnavailable) return;
    PlayClickSound();

    if (progress.isLock) {
        // A tap during a running shake starts no second one, which would take the displaced
        // position as its start.
        if (!tween::IsTweening(Object())) tween::ShakePosition(Object(), 0.25f, 15, 20, 90).Ease(Ease::Linear);
        return;
    }
    PunchPressed(LocalRectTransform->Object());
    // Input has to be locked before the popup opens: with isAnim false, FinishShowing unlocks it
    // within the next call, and a lock placed after that would stay.
    InputController::Instance->DisableInput(*this);
    UpgradeUI::instance->OpenUpgradePopup(index, false, false, false);
}

} // namespace TavroZumbit
