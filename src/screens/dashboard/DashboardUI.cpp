// What the dashboard does on each visit.

#include "screens/dashboard/DashboardUI.h"

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "foundation/state/ScoreHandles.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "screens/RunLongCanvases.h"
#include "screens/input/InputController.h"

namespace TavroZumbit {

// The handlers are registered under this object, and OnDisable removes them by the same key. The
// events are static, so a handler left behind could be called after the dashboard has gone.
void DashboardUI::OnEnable() {
    ScoreHandles::OnScoreUpdate.Add(*this, std::bind_front(&DashboardUI::ScoreUpdated, this));
    ScoreHandles::OnlevelProgressUpdate.Add(*this, std::bind_front(&DashboardUI::LevelProgressedUpdate, this));
    ScoreHandles::OnlevelUpdate.Add(*this, std::bind_front(&DashboardUI::LevelUpdate, this));
}

void DashboardUI::OnDisable() {
    ScoreHandles::OnScoreUpdate.Remove(*this);
    ScoreHandles::OnlevelProgressUpdate.Remove(*this);
    ScoreHandles::OnlevelUpdate.Remove(*this);
}

void DashboardUI::OnFirstFrame() {
    const MyPlayerData& saved = StaticData::playerData;
    ScoreHandles& score = *ScoreHandles::instance;
    score.ScoreUpdate(saved.TotalCoins, saved.TotalGems);

    // After a win the display is set by hand to the state before it, leaving the last level to be
    // filled in later. Otherwise the old and new values passed are equal, so there is no change to
    // animate.
    if (StaticData::isWin == 1) {
        ShowTargetOneLevelShort();
    } else {
        const int target = DDOLData::instance->CurrentTargetIndex();
        const auto won = float(DDOLData::instance->CurrentTargetProgress());
        score.LevelUpdate(target, target, false);
        score.LevelProgress(won, won);
    }

    // The dashboard has one camera, so it serves for both the tutorial and result canvases and the
    // popup and toast ones.
    AdoptRunLongCanvases(m_Camera, m_Camera);
    SetStartingPosition_Coin();
    GetButtonToChangeUI("SoundButton", StaticData::SoundState);
    GetButtonToChangeUI("MusicButton", StaticData::MusicState);
    if (saved.LevelNumber == 0 && saved.IntroId == 0) StartFirstRunIntro();
}

/// The result screen has the level just won filled in once the loading popup has gone.
void DashboardUI::ShowTargetOneLevelShort() {
    const DDOLData& data = *DDOLData::instance;
    const int target = data.CurrentTargetIndex();
    SetDashboardNameAndProgress(target);
    SetDashboardProgressValue(target, target, false);

    const int levels = int(data.CurrentTarget().AllLevelData.size());
    const int won = data.CurrentTargetProgress();
    // With 3 levels won, 2 are shown; the lower bound keeps a count of 0 from becoming -1.
    const int shown = std::max(won - 1, 0);
    ModelProgressSlider->SetMaxValue(float(levels));
    ModelProgressSlider->SetValue(float(shown));
    ShowProgressText(shown, levels);
    // With 0 won the picture is drawn full although the bar stands at 0; with 3 of 5 won it is
    // filled to 2 / 5.
    ModelProgressImg->fillAmount = won == 0 ? 1 : Ratio(float(shown), float(levels));
}

void DashboardUI::OnFrame() {
    // Space gives this key in WindowEvents, which drops its repeats, so holding it down counts
    // once.
    if (!Use<Input>().KeyWentDown(Key::Debug)) return;
    // Set before the progress update, so code run by that update already sees a win.
    StaticData::isWin = 1;
    ScoreHandles::instance->UpdatelevelProgress(1);
}

// Whoever locks must also unlock: CoinAnimation does so with EnableInput as its last step.
void DashboardUI::LockInput() {
    InputController::Instance->DisableInput(*this);
}

} // namespace TavroZumbit
