// The end of a level, and the bar that shows how near it is.

#include <fmt/format.h>

#include "battle/health/HealthBarManager.h"
#include "battle/level/GamePlayManager.h"
#include "battle/units/Enemy.h"
#include "battle/units/Player.h"
#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "foundation/state/ScoreHandles.h"
#include "foundation/utility/CutLines.h"
#include "foundation/utility/Extends.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "screens/result/WinLossScreenUI.h"
#include "services/analytics/AnalyticManager.h"

namespace TavroZumbit {
namespace {

// A win sends the root this many world units further along z in kRunOutSeconds, so the group runs
// out at 40 units a second.
constexpr float kRunOutDistance = 80;
constexpr float kRunOutSeconds = 2;
constexpr float kRunOutAnimationSpeed = 1.5f;

// The bar starts at this anchored y and slides to 0, its resting place.
constexpr float kBarEntryY = -416;
constexpr float kBarEntrySeconds = 0.5f;
/// The villain leaves the bar when this share of it is full.
constexpr float kVillainCaughtShare = 0.93f;

// Coins and cards stop once the game has been completed, but the level progress is recorded for
// each win, paid or not.
void PayWin(const LevelData& level) {
    ScoreHandles& score = *ScoreHandles::instance;
    if (!StaticData::playerData.IsGameCompleted) {
        score.AddCoins(level.CoinAmount);
        score.AddCards(level.cardType, level.cardValue);
    }
    score.UpdatelevelProgress(1);
}

} // namespace

// CheckForWinLoss can come here more than once, so the End state is the lock: whichever dialog
// sets it first decides the level, and a win is paid once.
void GamePlayManager::ShowWinDialog() {
    if (_gameState == GameState::End) return;
    // Read before PayWin updates the level progress. The finished level counts as one whole step:
    // a progress of 2 shows as 3, whatever share UpdateProgress had reached.
    ProgressData = float(DDOLData::instance->CurrentTargetProgress() + 1);
    SetSliderProgress();
    for (const auto& enemy : allSpawnedEnemies) {
        if (enemy->healthBarManager->isDie) Extends::SetDisable(enemy);
    }

    AnalyticManager::AnalyticEvent(EventName("Level_{0}_Success"));
    _gameState = GameState::End;
    StaticData::isWin = 1;
    PayWin(*LevelData);

    if (characterController) characterController->controllerAnim->speed = kRunOutAnimationSpeed;
    // The result screen waits for the run to finish. A root at z 120 goes to 200, and the screen
    // opens two seconds after the win.
    tween::MoveZ(*AllCharacter, Root().Position().z + kRunOutDistance, kRunOutSeconds).Then([] {
        WinLossScreenUI::instance->ShowWinLossScreen();
    });
    // The last level's own win has been paid; no later one is.
    if (LevelData->LevelIndex == DDOLData::instance->maxLevelIndex()) StaticData::playerData.IsGameCompleted = true;
}

// Unlike a win, a loss opens the result screen at once. The event reports the root's z as the
// distance covered.
void GamePlayManager::ShowLossDialog() {
    if (_gameState == GameState::End) return;
    _gameState = GameState::End;
    AnalyticManager::AnalyticEvent(EventName("Level_{0}_Fail"), "Distance", "Time",
                                   fmt::format("{}", Root().Position().z), fmt::format("{}", currentTimer));
    StaticData::isWin = 0;
    WinLossScreenUI::instance->ShowWinLossScreen();
}

// The enemies are tested first, so if the last enemy and the last own unit fall together, the
// level is won.
void GamePlayManager::CheckForWinLoss() {
    if (allSpawnedEnemies.empty()) return ShowWinDialog();
    if (OwnPlayerData.empty()) ShowLossDialog();
}

void GamePlayManager::LevelProgressData(int levelData) {
    const DDOLData& data = *DDOLData::instance;
    const LevelProgessClass& target = data.Target(levelData);
    ModelName->text = fmt::format("{0} : Level {1}", target.ModelName, LevelData->LevelIndex);
    MatchCutLines(AllCutLine, int(target.AllLevelData.size()), CutLinePrefab, *CutLineParent);
    if (!AllCutLine.empty()) AllCutLine.front()->FindInChildren<Image>()->SetEnabled(false);

    // oldProgress stays fixed during the level as the base to which UpdateProgress adds the
    // level's own share.
    ProgressData = oldProgress = float(data.CurrentTargetProgress());
    ModelProgressSlider->SetMaxValue(float(data.CurrentTarget().AllLevelData.size()));
    ModelProgressSlider->SetValue(ProgressData);
    VillaneImage->ShowAtNativeSize(ClampedAt(VillaneImageSprites, data.CurrentTargetIndex()));
}

void GamePlayManager::UpdateProgress() {
    const bool isRace = LevelData->LevelWinType == LevelWinType::ByDistance &&
                        LevelData->AllSagments.front().eachSagmentData.gameModeType == GameModeType::ForwardMovement;
    // Whole levels done plus the share of this one. With an oldProgress of 2, killing 5 of 20
    // enemies gives 2.25, and so does reaching z 30 of a WinDistance of 120 in a race.
    ProgressData = oldProgress + (isRace ? Ratio(Root().Position().z, LevelData->WinDistance)
                                         : Ratio(float(TotalEnemyKill), float(LevelData->AllEnemies.size())));
    SetSliderProgress();
}

void GamePlayManager::SetSliderProgress() {
    Slider& bar = *ModelProgressSlider;
    bar.SetValue(ProgressData);
    // With a maximum of 5, the villain shows below 4.65 and is hidden from there on. He returns if
    // the value drops again.
    VillaneImage->Object().SetActive(Ratio(bar.Value(), bar.MaxValue()) < kVillainCaughtShare);
}

void GamePlayManager::ShowProgressBar() {
    Extends::SetEnable(ProgressDataBg);
    tween::AnchoredMoveY(UiRect::Of(*ProgressDataBg).SetAnchoredY(kBarEntryY), 0, kBarEntrySeconds);
}

} // namespace TavroZumbit
