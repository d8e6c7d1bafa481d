/*
 * Shows the win or loss panel with its rewards when a level ends, then leads on to another scene.
 * ShowWinLossScreen first clears what an earlier showing left running, because the same object is
 * used for each result, and then sets up panels, music, decoration, rewards and emotes. Home and
 * Retry change the scene through Leave at once. Continue only asks for an interstitial, and its
 * scene change waits for AfterInterstitial_ContinueBtnReward. All three buttons do nothing while
 * an ad is showing.
 */
#include "screens/result/WinLossScreenUI.h"

#include "battle/level/GamePlayManager.h"
#include "foundation/StaticData.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DDOLData.h"
#include "foundation/state/ScoreHandles.h"
#include "foundation/utility/Extends.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Shine.h"
#include "platform/ui/Ui.h"
#include "screens/input/InputController.h"
#include "screens/popups/SceneLoader.h"
#include "services/ads/RewardManager.h"

namespace TavroZumbit {
namespace {

constexpr int kRescueIconCount = 25;

// Only the value 1 counts as a win here. The loss panel asks for exactly 0 by itself.
bool IsWin() {
    return StaticData::isWin == 1;
}

// Starts from scale 0 and overshoots 1 a little before it settles. The tween is returned so that a
// caller can chain the next one to it.
Tween Pop(SceneObject& object) {
    return tween::Scale(object.SetLocalScale(0), 1, 1).Ease(Ease::OutBack);
}

void Twinkle(SceneObject& star) {
    // Called once for each rotation, so the two turns get separate random angles, in steps of 10
    // degrees.
    const auto someAngle = [] { return Vec3(0, 0, 10 * Dice().Int(0, 36)); };
    Pop(star);
    tween::LocalRotate(star, someAngle(), 1).Ease(Ease::Linear);
    tween::LocalRotate(star, someAngle(), 3).Ease(Ease::Linear).Delay(3);
    // The pop and first turn take one second and the slow pair starts at three, so they do not
    // fight over scale or rotation. This loop has no end of its own: StopLastShowing has to kill
    // it.
    tween::Scale(star, 0.7f, 3).Delay(3).Loops(Tween::kForever);
}

} // namespace

void WinLossScreenUI::ShowWinLossScreen() {
    // Has to come first, or the endless tweens and the emote loop of the last showing would run on
    // beside the new ones.
    StopLastShowing();
    // Drawn once for each showing, so a win repeats the same emote instead of changing it every
    // round.
    EmoteNum = Dice().Int(1, 100);
    WinLossScreenCanvas->Object().Get<CanvasGroup>().alpha = 1;
    Extends::SetEnable(WinLossScreenCanvas);

    const auto menuMusic = [] { AudioManager::Instance->PlayMusic_GamePlay(ClipName::Music_Dashboard, 1, {}, true); };
    AudioManager::Instance->PlayMusic_GamePlay(IsWin() ? ClipName::Sound_GameWin : ClipName::Sound_GameLoss, 0,
                                               menuMusic, false);
    WinPanel->SetActive(IsWin());
    LossPanel->SetActive(StaticData::isWin == 0);
    StartDecoration();

    const LevelData& level = *GamePlayManager::instance->LevelData;
    ShowRewards(level);
    // Goes before the count, whose callbacks switch the shines on again. After a loss there is no
    // count and they stay off.
    SwitchShinesOff();
    if (IsWin()) CountRewards(level);
    CharacterAnimIEnum = StartRoutine(StartEmotesSoon());
    StoreIconPosition();
}

void WinLossScreenUI::StopLastShowing() {
    // The handle holds either the short wait or the emote loop that follows it, so one stop covers
    // both.
    CharacterAnimIEnum.Stop();
    // An emote asked for while the screen was hidden is still waiting to be played.
    for (const char* emote : {"One", "Two", "Three", "Four"}) CharacterAnim->SetBool(emote, false);
    tween::KillAll(GlowAnim->Object());
    for (const Ref<Image>& star : AllStarAnim) tween::KillAll(star->Object());
}

void WinLossScreenUI::StartDecoration() {
    SceneObject& glow = GlowAnim->Object();
    // The spin is chained to the end of the pop. The lambda keeps a reference to the glow object,
    // which must therefore outlive the pop.
    Pop(glow).Then([&glow] { tween::Spin(glow, kForward, 360, 5).Ease(Ease::Linear).Loops(Tween::kForever); });
    for (const Ref<Image>& star : AllStarAnim) Twinkle(star->Object());
    for (const auto& button : {RetryButton, CountinueButton, HomeButton}) Pop(*button);
}

// An amount of zero leaves its row as it was. The card type is used directly as an index, so
// rewardSprite needs an entry for each type that a level can give. The rescue row is not touched
// here.
void WinLossScreenUI::ShowRewards(const LevelData& level) {
    if (level.cardValue != 0) {
        WinRewardLinear[kCards]->SetActive(true);
        LossRewardLinear[kCards]->SetActive(true);
        WinRewardValue[kCards]->text = std::to_string(level.cardValue);
        WinRewardImage[kCards]->ShowAtNativeSize(rewardSprite[int(level.cardType)]);
        LossRewardImage[kCards]->ShowAtNativeSize(rewardSprite[int(level.cardType)]);
    }
    if (level.CoinAmount != 0) {
        WinRewardLinear[kCoins]->SetActive(true);
        LossRewardLinear[kCoins]->SetActive(true);
        WinRewardValue[kCoins]->text = StaticData::FormatNum(level.CoinAmount);
    }
}

void WinLossScreenUI::CountRewards(const LevelData& level) {
    // Makes a callback for one reward. The index is captured by value because the callback can run
    // after CountRewards has returned.
    const auto shine = [this](int reward) {
        return [this, reward] { WinRewardImageShineEffect[reward]->SetEnabled(true); };
    };
    StaticData::StartTextAnim(*WinRewardValue[kCards], level.cardValue, 0, 1, 0);
    StaticData::StartTextAnim(*WinRewardValue[kCoins], level.CoinAmount, 0, 0.5f, 1, shine(kCoins));
    // The rescue icons always count up to the same fixed number, whatever the level gives.
    StaticData::StartTextAnim(*WinRewardValue[kRescueIcons], kRescueIconCount, 0, 0.5f, 1.5f, shine(kRescueIcons));
}

void WinLossScreenUI::SwitchShinesOff() {
    for (const int reward : {kCoins, kRescueIcons}) WinRewardImageShineEffect[reward]->SetEnabled(false);
}

Routine WinLossScreenUI::StartEmotesSoon() {
    co_await Seconds{1.5f};
    // Replaces this routine's own handle just before it ends, so that a later stop reaches the
    // loop and not the finished wait.
    CharacterAnimIEnum = StartRoutine(StartCharacterAnim());
}

Routine WinLossScreenUI::StartCharacterAnim() {
    // For example, 45 gives "One", 46 and 90 give "Two", and 91 gives "Three". A loss ignores the
    // number and plays "Four".
    const char* joy = EmoteNum > 90 ? "Three" : EmoteNum >= 46 ? "Two" : "One";
    // Runs until its handle is stopped. The result is read anew in each round, which also sets the
    // pause: 6 seconds after a win, 20 after a loss.
    while (true) {
        CharacterAnim->SetTrigger(IsWin() ? joy : "Four");
        co_await Seconds{IsWin() ? 6.0f : 20.0f};
    }
}

void WinLossScreenUI::StoreIconPosition() {
    StaticData::WinLossScreenIconPosition = WinRewardImage[kRescueIcons]->Object().Position();
}

void WinLossScreenUI::HomeButtonClick() {
    if (!RewardManager::instance->IsAdShowing()) Leave("Dashboard");
}

void WinLossScreenUI::RetryButtonClick() {
    if (!RewardManager::instance->IsAdShowing()) Leave("Gameplay");
}

void WinLossScreenUI::CountinueButtonClick() {
    RewardManager& ads = *RewardManager::instance;
    if (ads.IsAdShowing()) return;
    if (GamePlayManager::instance) GamePlayManager::instance->StopGamePlayBGMusic();
    // Set before the call, so that the request already carries the right type.
    ads.interstitialType = InterstitialType::LevelSuccess;
    ads.CallInterstitialAd();
}

void WinLossScreenUI::AfterInterstitial_ContinueBtnReward() {
    // The numbers are read on arrival, not when the button is pressed. With a progress of 4,
    // LevelProgress is given 3 and 4, so the step just won can be shown, while the target stays
    // the same.
    Leave("Dashboard", [] {
        const int target = DDOLData::instance->CurrentTargetIndex();
        const auto won = float(DDOLData::instance->CurrentTargetProgress());
        ScoreHandles::instance->LevelUpdate(target, target, false);
        ScoreHandles::instance->LevelProgress(won - 1, won);
    });
}

void WinLossScreenUI::Leave(std::string sceneName, Action arrived) {
    InputController::Instance->DisableInput(*this);
    const auto uncovered = [arrived] {
        Run(arrived);
        // Comes after the arrival action, which therefore still runs with the input locked.
        InputController::Instance->EnableInput();
    };
    SceneLoader::instance->LoadScene(std::move(sceneName), uncovered, [this] {
        StoreIconPosition(); // Again, now that the canvas is on the new scene's camera.
        Extends::SetDisable(WinLossScreenCanvas);
    });
}

void WinnerScreen::Startbattle() {
    SceneLoader::instance->GoToDashboard();
}

} // namespace TavroZumbit
