#pragma once

#include "foundation/objects/Singleton.h"
#include "platform/paint/Sprite.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class ParticleSystem;
class Slider;
class Text;
class UiRect;
} // namespace platform

namespace TavroZumbit {

class FilIconImageAnim;
class SwipeScrollView;

/// The dashboard, apart from its tab bar. Each group of operations below has a .cpp file of its own.
class DashboardUI final : public Singleton<DashboardUI> {
public:
    Ref<Camera> m_Camera;
    Ref<Canvas> mainCanvas;
    Ref<Image> Overlays;

    // The tabs, in the order store, home, upgrade
    std::vector<Ref<Button>> FooterButtons;
    std::vector<Ref<UiRect>> FooterIconParent;
    std::vector<Ref<Image>> FooterIconImage; ///< The selected tab's highlight.
    std::vector<Ref<SceneObject>> IconTitle;
    std::vector<Ref<UiRect>> DemoScreen; ///< The pages.
    Ref<TavroZumbit::SwipeScrollView> SwipeScrollView;

    Ref<Text> CoinText;
    Ref<Text> GemsText;

    // The rescue target
    Ref<SceneObject> ModelPivotPoint; ///< Holds its picture.
    Ref<Image> ModelUnprogressImg;
    Ref<Image> ModelProgressImg; ///< Fills from the bottom as levels are won.
    Ref<Image> VillainFaceImage;
    std::vector<Sprite> VillainImageSprites; ///< By target.
    Ref<Image> ModelProgressMask;
    Ref<ParticleSystem> ImageFillParticleEffect; ///< Its anchored y is a height on the picture.
    Ref<Text> ModelName;
    Ref<Text> ProgressText;
    Ref<Slider> ModelProgressSlider;
    std::vector<Ref<SceneObject>> AllCutLine; ///< The bar's marks, one a level.
    Ref<SceneObject> CutLineParent;
    Template CutLinePrefab;

    // Settings
    Ref<Button> SoundButton;
    Ref<Image> SoundButtonBG;
    Ref<Image> SoundButtonIcon;
    Sprite SoundIconOn;
    Sprite SoundIconOff;
    Ref<Button> MusicButton;
    Ref<Image> MusicButtonBG;
    Ref<Image> MusicButtonIcon;
    Sprite MusicIconOn;
    Sprite MusicIconOff;
    Sprite EnableBackground;
    Sprite DisableBackground;
    Ref<Button> SettingButton;
    Ref<Button> SettingCloseButton;
    Ref<Canvas> SettingPopUpCanvas;
    Ref<Image> SettingPopUpAlphaBG;
    Ref<Image> SettingPopUpBgImage;
    Ref<Text> SettingPopUpVersionText;

    // The coin fly
    Ref<SceneObject> CoinAnimationParent;
    std::vector<Ref<SceneObject>> CoinList; ///< In flight order; each has an image.
    std::vector<Vec3> InitialPosition;      ///< Each coin's local position, taken at set-up.
    Ref<SceneObject> CoinEndPosition;

    // What the tutorial lifts over its overlay, and where it points
    Ref<Canvas> ImageCanvas;
    Ref<Canvas> ProgressCanvas;
    Ref<Canvas> BattleButtonCanvas; ///< On the battle button's own object.
    Ref<SceneObject> BattleHandPos;

    // The edges of the scrolling pages
    Ref<Image> UpgradeTopFade;
    Ref<Image> UpgradeBottomFade;
    Ref<Image> StoreTopFade;
    Ref<Image> StoreTopFade1;
    Ref<Image> StoreTopFade2;
    Ref<Image> StoreBottomFade;

    Template FillObjectPrefab; ///< A FilIconImageAnim with a canvas of its own.

    // The level-complete screen
    Ref<SceneObject> LevelCompletedScreen;
    Ref<CanvasGroup> LevelCompletedScreenOverlay;
    Ref<Image> LevelCompletedSideModelImage;
    Ref<Image> LevelCompletedModelImage;
    Ref<ParticleSystem> LevelCompleteConfetti;
    Ref<ParticleSystem> LevelCompleteConfetti2;
    Ref<Text> LevelCompletedModelName;
    Ref<Text> TapToContinue;
    Action AfterLevelAnimCompleteAction;

private:
    const float FillImageDelay = 0.4f;
    const float FillAnimTime = 2.5f;

public:
    Action UpgradeCallback;                     ///< The tutorial's next step, run once when a purchase has been shown.
    std::vector<Ref<FilIconImageAnim>> IconObj; ///< The icons of the latest fill.

    // Counters and the coin fly

    void ScoreUpdated(int CoinCount, int GemsCount);
    /// Flies coins to the counter, and credits `Amount` on the way.
    void CoinCollectAnimation(int Amount);

    // Progress

    void LevelProgressedUpdate(float oldProgress, float ProgressData, float finalProgress);
    void SetDashboardNameAndProgress(int newLevelData);
    void SetDashboardProgressValue(int oldLevelData, int newLevelData, bool isAnim);
    /// Jolts the picture, as an icon lands in it.
    void DoObjectAnim();

    // Rescue

    void LevelUpdate(int OldlevelData, int levelData, bool isAnim);
    void LevelCompleteClick();

    // Edge fades

    void FadeOutImages();
    void FadeOutStoreImages();
    void FadeUpGradeImages(float Delay, float Time);
    void FadeStoreImages(float Delay, float Time);

    // Settings

    void OpenSettingPopUp();
    void CloseSettingPopUp();
    void GetButtonToChangeUI(std::string_view buttonName, bool IsOn);
    void ChangeButtonUI(Image& BGImage, Image& IconImage, const Sprite& IconSprite, const Sprite& BGSprite);
    void HandleUIAndAnimation(Image& BGImage, Image& IconImage, const Sprite& IconSprite, const Sprite& BGSprite,
                              Button& button);
    void ExceptionRaise(const Action& /*tryagainaction*/, const Action& /*closeaction*/) {}
    void OpenRateUsPopUp();
    void CloseRateUsPopUp();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void ShowTargetOneLevelShort();
    void LockInput();

    // Counters and the coin fly
    void CountTo(int& shown, Text& label, int total);
    Routine CoinAnimation(int amount);
    void SetStartingPosition_Coin();
    void ResetCoin();
    void CoinAddAnimation();
    void Animation(SceneObject& coin, float delay);

    // Progress
    void ShowProgressText(int won, int levels);
    void ShowCaptivePicture(const Sprite& picture);
    void ShowVillain();
    void OnFillComplete(bool targetIsFull);
    void MoveParticleEffect(float fillAmount, float oldFillAmt);
    Routine MoveIconEffect(float targetFill, float oldFill);
    static void DoPunchScale(SceneObject& transform, Action action, Action CompleteAction);

    // Rescue
    void StartLevelCompleteAnimation(int OldLevelData, int levelData);
    void CelebrateRescue();
    void OnLevelCompleteButtonClick(int OldLevelData, int newLevelData);
    void IntroduceTarget(int OldLevelData, int newLevelData);
    void DrainPicture(int OldLevelData, int newLevelData);

    // Tutorial
    void StartFirstRunIntro();
    void PointAtFirstBattle();
    /// The controller whose first upgrade the tutorial is about to force, or -1.
    int ForcedUpgradeDue() const;
    void StartIntroLevel1();
    void StartIntroLevel2();
    Routine DelayOpenUpgrade(float time);
    void OpenForcedUpgrade(int controller);
    void MakeForcedUpgrade();
    void PointAtNextBattle();
    void PressBattle();

    int TotalCoins = 0; ///< As on display.
    int TotalGems = 0;
    Tween ObstacleScaleAnim; ///< The picture's running jolt.
};

} // namespace TavroZumbit
