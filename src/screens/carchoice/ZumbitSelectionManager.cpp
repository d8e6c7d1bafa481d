/*
 * Fills a card from the car's asset and saved progress, and turns a choice of it into a new car in
 * the level. The view makes the card and calls Initialized, which must come before the other
 * methods because they rely on the index and asset it stores. Choosing writes the index into the
 * view, which moves the glow, and then the level's car is replaced.
 */
#include "screens/carchoice/ZumbitSelectionManager.h"

#include "battle/level/GamePlayManager.h"
#include "battle/units/CarController.h"
#include "foundation/data/DDOLData.h"
#include "platform/ui/Ui.h"
#include "screens/carchoice/ZumbitSelectionView.h"

namespace TavroZumbit {
namespace {

bool CanDrive(const UpgradeData& car) {
    return !car.isLock && !car.isUnavailable;
}

} // namespace

void ZumbitSelectionManager::Initialized(int index) {
    CurrentIndex = index;
    levelUpScriptableData = DDOLData::instance->AllLevelUpData[index];
    upgradeData = DDOLData::instance->ProgressOf(index);
    // Tells the buttons apart by controller: index 2 gives "CarCard2".
    ClickButton->Object().name = "CarCard" + std::to_string(index);
    updateUI();
}

void ZumbitSelectionManager::updateUI() {
    const ZumbitSelectionView& view = *ZumbitSelectionView::instance;
    const LevelUpScriptable& car = *levelUpScriptableData;
    BGImage->sprite = ClampedAt(view.AllZumbitBg, car.index);
    BGImageSeleted->color = ClampedAt(view.AllZumbitGlowColor, car.index);
    ZumbitImage->sprite = car.eachGunBehaviour[upgradeData.CurrentLevelIndex]->inGameImageSprite;
    // Levels are stored from 0 and shown from 1.
    CurrentLevel->text = std::to_string(upgradeData.CurrentLevelIndex + 1);
    WeaponName->text = car.LevelupName;

    // The lock state is asked for anew, so another updateUI after an unlock opens the card.
    const UpgradeData saved = DDOLData::instance->ProgressOf(CurrentIndex);
    UnavailableObject->SetActive(saved.isUnavailable);
    // A car that is both locked and unavailable shows just the unavailable mark.
    LockObject->SetActive(saved.isLock && !saved.isUnavailable);
    ClickButton->interactable = CanDrive(saved);
    RangBG->SetActive(CanDrive(saved));
}

void ZumbitSelectionManager::OnButtonClickZumbit() {
    ZumbitSelectionView& view = *ZumbitSelectionView::instance;
    // Choosing the current car again stops here, which spares the level a needless rebuild.
    if (!CanDrive(DDOLData::instance->ProgressOf(CurrentIndex)) || view.ZumbitSelectionIndex == CurrentIndex) return;
    view.ZumbitSelectionIndex = CurrentIndex;
    view.SetGlowImage();

    GamePlayManager& level = *GamePlayManager::instance;
    level.RemoveZumbit();
    level.GenerateZumbit();
    // Without a controller after the rebuild there is nothing to arm, though the choice and its
    // glow stand.
    if (!level.carController) return;
    level.carController->controllerName = ControllerName(CurrentIndex);
    level.carController->SetWeapon();
}

} // namespace TavroZumbit
