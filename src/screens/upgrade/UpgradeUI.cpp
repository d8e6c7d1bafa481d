/*
 * Opens the upgrade popup and carries out its purchases. ReadProgress copies the controller's
 * records and progress into the members, and the Show methods draw from those. A purchase changes
 * the copied progress, and FinishPurchase stores it, redraws the card in the list and opens the
 * popup again to animate the difference. Pay locks input and only the end of that display unlocks
 * it, so each successful Pay must be followed by FinishPurchase.
 */
#include "screens/upgrade/UpgradeUI.h"

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "foundation/state/ScoreHandles.h"
#include "foundation/utility/Extends.h"
#include "platform/ui/Ui.h"
#include "screens/dashboard/DashboardConfig.h"
#include "screens/feedback/ToastHandler.h"
#include "screens/input/InputController.h"
#include "screens/input/QueueManager.h"
#include "screens/tutorial/FTUE_Manager.h"
#include "screens/upgrade/UpgradeLevelupData.h"
#include "screens/upgrade/UpgradeScrollView.h"
#include "services/analytics/AnalyticManager.h"

namespace TavroZumbit {
namespace {

const Vec2 kBelowScreen{0, -1920};

} // namespace

void UpgradeUI::OpenUpgradePopup(int index, bool isAnim, bool isLevelUp, bool isIntro) {
    if (!isIntro) Extends::SetEnable(CloseButton);
    if (QueueManager::instance) QueueManager::instance->PushScreen(UpgradePopupUI->Find<PopupEnumAction>());
    for (const auto& part : {CardProgressBg, UpgradeProgressBg, ButtonMainBG}) part->SetActive(true);
    // Has to precede the Show methods, which read the members that it fills.
    ReadProgress(index);

    // After a purchase the popup is already up, so it is refreshed in place and does not slide in
    // again.
    if (!UpgradePopupUI->IsActiveSelf()) {
        UpgradePopupUI->SetActive(true);
        tween::AnchoredMove(UiRect::Of(*UpgradePopupUI).SetAnchoredPosition(kBelowScreen), {},
                            StaticData::PopupShowTime);
    }
    ShowCards(isAnim);
    ShowPicture(isAnim && isLevelUp);
    ShowStats(isAnim, isLevelUp);
    ShowSteps(isAnim);
    ShowButtons(isAnim);
}

void UpgradeUI::CloseUpgradePopup() {
    if (QueueManager::instance) QueueManager::instance->PopScreeen();
    UpgradePopupUI->SetActive(false);
    tween::AnchoredMove(UiRect::Of(*UpgradePopupUI).SetAnchoredPosition({}), kBelowScreen, 0.1f);
}

void UpgradeUI::ReadProgress(int index) {
    UpgradeClickIndex = index;
    CurrentUpgradeData = DDOLData::instance->ProgressOf(index);
    CurrentLevelUpgradeScriptable = StaticData::CloneScriptable(DDOLData::instance->AllLevelUpData[index]);

    // With steps 0 to 4, step 3 has 4 as its next and offers an upgrade. Step 4 is its own next,
    // so the offer becomes a level-up, or nothing on the last level.
    const UpgradeLadder ladder(*CurrentLevelUpgradeScriptable, CurrentUpgradeData);
    const auto& levels = CurrentLevelUpgradeScriptable->eachGunBehaviour;
    SelectedLevelIndex = ladder.level;
    CurrentGunBehaviour = StaticData::CloneScriptable(levels[ladder.level]);
    NextGunBehaviour = StaticData::CloneScriptable(levels[ladder.nextLevel]);
    CurrentProgress = ladder.step;
    upgradeNextProgress = ladder.nextStep;
    offer = ladder.Next();
    isFullyComplete = offer == Offer::Nothing;
}

bool UpgradeUI::UpgradeButtonClick() {
    // The offer is checked first, because Pay takes the coins at once. The price is that of the
    // step being bought, not of the one already reached.
    if (!AcceptsPress(Offer::Upgrade) || !Pay(Step(upgradeNextProgress).totalCoinAmt)) return false;
    ++CurrentUpgradeData.CurrentProgressIndex;
    AnalyticManager::AnalyticEvent(CurrentLevelUpgradeScriptable->LevelupName + "_Upgrade", "Index",
                                   std::to_string(CurrentUpgradeData.CurrentProgressIndex));
    FinishPurchase(false);
    return true;
}

bool UpgradeUI::LevelupButtonClick() {
    if (!AcceptsPress(Offer::LevelUp)) return false;
    // Cards come before coins, so a player short of both gets the message and is not sent to the
    // store.
    if (!HasLevelupCards()) {
        AnalyticManager::AnalyticEvent("Level_up_disable_btn_clicked");
        ToastHandler::instance->ShowToastMessage("Not enough cards to level up!", TextToastType::Normal, 1);
        return false;
    }
    if (!Pay(NextGunBehaviour->LevelupCoinValue)) return false;
    ++CurrentUpgradeData.CurrentLevelIndex;
    CurrentUpgradeData.CurrentProgressIndex = 0;
    AnalyticManager::AnalyticEvent(CurrentLevelUpgradeScriptable->LevelupName + "_LevelUp", "Index",
                                   std::to_string(CurrentUpgradeData.CurrentLevelIndex));
    // Cards beyond the price are kept: 12 held at a price of 10 leave 2. NextGunBehaviour still
    // means the level just bought, since ReadProgress has not run again yet.
    CurrentUpgradeData.TotalCard -= NextGunBehaviour->LevelupCardValue;
    FinishPurchase(true);
    return true;
}

bool UpgradeUI::AcceptsPress(Offer pressed) {
    if (FTUE_Manager::instance->IsIntroStart) {
        FTUE_Manager::instance->HideIntro();
        return false;
    }
    return offer == pressed && UpgradePopupUI->IsActiveSelf();
}

bool UpgradeUI::Pay(int price) {
    // Having exactly the price is enough.
    if (StaticData::playerData.TotalCoins < price) {
        CloseUpgradePopup();
        DashboardConfig::instance->OnclickFooterBtn(DashboardConfig::kStoreTab, true, true);
        return false;
    }
    // Stays locked through the animation, so that a second press cannot pay while the first
    // purchase is still being shown.
    InputController::Instance->DisableInput(*this);
    ScoreHandles::instance->DeductCoins(price);
    return true;
}

void UpgradeUI::FinishPurchase(bool isLevelUp) {
    std::vector<UpgradeData> progress = StaticData::playerData.AllProgressData;
    // An index outside the list throws here. The list is stored before the card and the popup are
    // refreshed, as both read the progress again through ProgressOf.
    progress.at(UpgradeClickIndex) = CurrentUpgradeData;
    StaticData::playerData.AllProgressData = progress;
    UpgradeScrollView::instance->AllupgradeLevelup[UpgradeClickIndex]->updateUI(false);
    OpenUpgradePopup(UpgradeClickIndex, true, isLevelUp, false);
}

} // namespace TavroZumbit
