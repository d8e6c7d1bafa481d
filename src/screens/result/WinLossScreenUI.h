#pragma once

#include "foundation/objects/Singleton.h"
#include "platform/paint/Sprite.h"

namespace platform {
class Animator;
class Canvas;
class Image;
class Shine;
class Text;
} // namespace platform

namespace TavroZumbit {

struct LevelData;

/// The result of a level, with its rewards and the ways on from it. It lives for the whole run.
class WinLossScreenUI final : public SingletonDontDestoy<WinLossScreenUI> {
public:
    // The places in the reward lists
    static constexpr int kCards = 0;
    static constexpr int kCoins = 1;
    static constexpr int kRescueIcons = 2;

    Ref<Canvas> WinLossScreenCanvas; ///< Its object has a canvas group.
    Ref<Image> Pattern;
    Ref<SceneObject> WinPanel;
    Ref<SceneObject> LossPanel;
    Ref<Image> GlowAnim;
    std::vector<Ref<Image>> AllStarAnim;
    Ref<SceneObject> RetryButton;
    Ref<SceneObject> CountinueButton;
    Ref<SceneObject> HomeButton;
    std::vector<Ref<SceneObject>> WinRewardLinear; ///< The rows. Once switched on they stay on.
    std::vector<Ref<Image>> WinRewardImage;
    std::vector<Ref<Shine>> WinRewardImageShineEffect;
    std::vector<Ref<Text>> WinRewardValue;
    std::vector<Ref<SceneObject>> LossRewardLinear;
    std::vector<Ref<Image>> LossRewardImage;
    std::vector<Sprite> rewardSprite; ///< By CardType.
    Ref<Animator> CharacterAnim;

    void ShowWinLossScreen();
    void HomeButtonClick();
    void RetryButtonClick();
    /// Asks for the level's interstitial; the ad pacing then calls AfterInterstitial_ContinueBtnReward.
    void CountinueButtonClick();
    void AfterInterstitial_ContinueBtnReward();
    /// Plays this showing's emote again and again.
    Routine StartCharacterAnim();

private:
    void OnFirstFrame() override { SwitchShinesOff(); }

    void StopLastShowing();
    void StartDecoration();
    void ShowRewards(const LevelData& level);
    void CountRewards(const LevelData& level);
    void SwitchShinesOff();
    Routine StartEmotesSoon();
    void StoreIconPosition();
    /// `arrived` runs once the loading popup has gone; input is locked until then.
    void Leave(std::string sceneName, Action arrived = {});

    RoutineHandle CharacterAnimIEnum;
    int EmoteNum = 0; ///< 1 to 99.
};

/// A button that leads back to the dashboard.
class WinnerScreen final : public Component {
public:
    void Startbattle();
};

} // namespace TavroZumbit
