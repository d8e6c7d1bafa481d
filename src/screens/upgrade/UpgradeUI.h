#pragma once

#include "foundation/objects/Singleton.h"
#include "platform/tween/Tween.h"
#include "screens/upgrade/UpgradeLadder.h"

namespace platform {
class Button;
class Canvas;
class Image;
class ParticleSystem;
class Slider;
class Text;
} // namespace platform

namespace TavroZumbit {

/// The popup in which one controller is upgraded step by step, and levelled up with cards.
/// UpgradeUI.cpp has the purchases, and UpgradeUIDisplay.cpp what the popup shows.
class UpgradeUI final : public Singleton<UpgradeUI> {
public:
    Ref<SceneObject> UpgradePopupUI;
    Ref<SceneObject> CardProgressBg;
    Ref<Text> UpgradeLevel;
    Ref<Text> CardProgressText;
    Ref<Text> WeaponName;
    Ref<Image> WeaponImage;
    Ref<Image> CardImage;
    Ref<SceneObject> CarRingImage;
    Ref<SceneObject> TavroBackGlow;
    Ref<Slider> CardProgressSlider;
    Ref<Text> CurrentWeaponAttack;
    Ref<Text> CurrentWeaponAttackPlus; ///< What the next purchase adds. A sibling of its value, anchored alike.
    Ref<Text> CurrentWeaponHealth;
    Ref<Text> CurrentWeaponHealthPlus;
    Ref<SceneObject> AttackGlow;
    Ref<SceneObject> HealthGlow;
    Ref<SceneObject> UpgradeProgressBg;
    Ref<Image> UpgradeProgressImage; ///< The step bar's fill.
    Ref<Text> UpgradeProgress_Text;
    Ref<Slider> UpgradeProgressSlider;
    Sprite TavroUpgradeImg;
    Sprite ZumbitUpgradeImg;
    std::vector<Ref<SceneObject>> AllCutLine;
    Ref<SceneObject> CutLineParent;
    Template CutLinePrefab;
    Ref<SceneObject> ButtonMainBG; ///< Holds both buttons.
    Ref<Button> UpgradeButton;
    Ref<Image> UpgradeButtonImg;
    Ref<Text> UpgradeValueText;
    Ref<Button> LevelupButton;
    Ref<Image> LevelupButtonImg;
    Ref<Text> LevelupValueText;
    Sprite UpgradeButtonEnable;
    Sprite LevelupButtonEnable;
    Sprite UpgradeButtonDisable; ///< Serves both buttons.
    Ref<Button> CloseButton;

    // Copies, made at each opening
    Asset<LevelUpScriptable> CurrentLevelUpgradeScriptable;
    Asset<GunsBehavious> CurrentGunBehaviour;
    Asset<GunsBehavious> NextGunBehaviour;
    UpgradeData CurrentUpgradeData;

    Ref<ParticleSystem> UpgradeAnim;
    Ref<Canvas> UpgradeButtonCanvas;
    Ref<SceneObject> UpgradeHandPos;
    Ref<Canvas> mainCanvas;

    /// Shows or refreshes the popup for a controller, and unlocks input when that is done. `isAnim` plays the change
    /// of a purchase just made; `isIntro` leaves the close button as the tutorial set it.
    void OpenUpgradePopup(int index, bool isAnim, bool isLevelUp, bool isIntro);
    void CloseUpgradePopup();

    /// Both say whether something was bought.
    bool UpgradeButtonClick();
    bool LevelupButtonClick();

private:
    using Offer = UpgradeLadder::Offer;

    /// The attack or the health, as the popup shows it.
    struct Stat {
        Text& value;
        Text& plus;
        SceneObject& glow;
        int UpgradeDataScriptable::*amount;
        int& gain;
        std::string& gainText;
    };

    void ReadProgress(int index);
    const UpgradeDataScriptable& Step(int index) const { return *CurrentGunBehaviour->UpgradeData[index]; }
    int LastStep() const { return int(CurrentGunBehaviour->UpgradeData.size()) - 1; }
    bool HasLevelupCards() const { return CurrentUpgradeData.TotalCard >= NextGunBehaviour->LevelupCardValue; }
    /// A press during a tutorial step only ends the step, and one on a button that is on its way out does nothing.
    bool AcceptsPress(Offer pressed);
    /// Takes the coins, or sends a player who lacks them to the store.
    bool Pay(int price);
    void FinishPurchase(bool isLevelUp);

    Stat Attack();
    Stat Health();
    void ShowCards(bool isAnim);
    void ShowPicture(bool swap);
    void ShowStats(bool isAnim, bool isLevelUp);
    void StartAttackHealthAnim(bool isLevelUp, Action action);
    void AnimateStat(Stat stat, Action landed, Action finished);
    void FinishShowing();
    void ShowSteps(bool isAnim);
    void SetCutLineofProgress();
    void ShowButtons(bool isAnim);
    void SwapButtons(SceneObject& shown, SceneObject& hidden, bool isAnim);

    bool isFullyComplete = false;
    Offer offer = Offer::Nothing;
    int UpgradeClickIndex = 0; ///< The controller shown.
    int SelectedLevelIndex = 0;
    int CurrentProgress = 0;
    int upgradeNextProgress = 0;
    int nextProgress = 0; ///< The attack that the next purchase adds.
    int nextHealth = 0;
    std::string nextProgressString;
    std::string nextHealthString;
    Tween buttonSwap;
};

} // namespace TavroZumbit
