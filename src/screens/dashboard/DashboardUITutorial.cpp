// The tutorial's steps on the dashboard: the first run, and the upgrades forced after the first two levels.

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "platform/ui/Canvas.h"
#include "screens/RunLongCanvases.h"
#include "screens/dashboard/DashboardConfig.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/tutorial/FTUE_Manager.h"
#include "screens/upgrade/UpgradeUI.h"

namespace TavroZumbit {
namespace {

// Indexes of the tutorial's steps.
constexpr int kRescueProgressStep = 2;
constexpr int kUpgradeStep = 5;
constexpr int kNextBattleStep = 6;
constexpr int kStoryStep = 8;
constexpr int kFirstBattleStep = 9;

// Used both when the button is lifted into the tutorial's layer and when it is put back, so only
// its layer changes.
constexpr int kUpgradeButtonOrder = 14;

// Each row is a saved state in which an upgrade is forced: the levels won, the tutorial's counter,
// and the controller to upgrade.
constexpr struct {
    int levelsWon;
    int introId;
    ControllerName controller;
} kForcedUpgrades[] = {{1, 5, ControllerName::Tavro}, {2, 6, ControllerName::Formula1}};

} // namespace

void DashboardUI::StartFirstRunIntro() {
    FTUE_Manager& tutorial = *FTUE_Manager::instance;
    Raise(*ImageCanvas);
    ShowCaptivePicture(tutorial.CircusBG);
    const auto showNext = [&tutorial] { tutorial.nextObject->SetActive(true); };
    showNext();
    tutorial.ShowIntro(kStoryStep, showNext, [this] { PointAtFirstBattle(); });
}

void DashboardUI::PointAtFirstBattle() {
    const auto showFirstFriend = [this] {
        ShowCaptivePicture(DDOLData::instance->Target(0).ModelUnProgress);
        Sort(*ImageCanvas, Sortinglayer::FTUE, 11);
        Raise(*BattleButtonCanvas);
    };
    FTUE_Manager::instance->ShowIntro(kFirstBattleStep, showFirstFriend, [this] {
        // The battle is started first, and then the counter records that the first-run steps are
        // done.
        PressBattle();
        StaticData::playerData.IntroId = 1;
    });
}

// Returns the controller to upgrade, or -1 if none is due. The level, the counter and an upgrade
// index still at 0 must all agree. With LevelNumber 1 and IntroId 5 it is Tavro; MakeForcedUpgrade
// then moves IntroId to 6, which the second row expects at level 2.
int DashboardUI::ForcedUpgradeDue() const {
    const MyPlayerData& saved = StaticData::playerData;
    for (const auto& [levelsWon, introId, controller] : kForcedUpgrades) {
        if (saved.LevelNumber != levelsWon || saved.IntroId != introId) continue;
        if (DDOLData::instance->ProgressOf(int(controller)).CurrentProgressIndex == 0) return int(controller);
    }
    return -1;
}

void DashboardUI::StartIntroLevel1() {
    FTUE_Manager::instance->ShowIntro(kRescueProgressStep, {}, [this] {
        // Lowered only once the rescue progress step is over, since that step is about the picture
        // and its bar.
        Lower(*ImageCanvas);
        Lower(*ProgressCanvas);
        const auto open = [this] { OpenForcedUpgrade(int(ControllerName::Tavro)); };
        FTUE_Manager::instance->ShowIntro(kUpgradeStep, open, [this] { MakeForcedUpgrade(); });
    });
}

// Has no rescue progress step, so the canvases are lowered at once. The popup is opened on the
// upgrade tab, and the dashboard returns to the home tab before the upgrade is made.
void DashboardUI::StartIntroLevel2() {
    Lower(*ImageCanvas);
    Lower(*ProgressCanvas);
    const auto open = [this] {
        DashboardConfig::instance->OnclickFooterBtn(DashboardConfig::kUpgradeTab, true, true);
        StartRoutine(DelayOpenUpgrade(0));
    };
    FTUE_Manager::instance->ShowIntro(kUpgradeStep, open, [this] {
        DashboardConfig::instance->OnclickFooterBtn(DashboardConfig::kHomeTab, true, true);
        MakeForcedUpgrade();
    });
}

Routine DashboardUI::DelayOpenUpgrade(float time) {
    co_await Seconds{time};
    OpenForcedUpgrade(int(ControllerName::Formula1));
}

void DashboardUI::OpenForcedUpgrade(int controller) {
    UpgradeUI::instance->OpenUpgradePopup(controller, false, false, true);
    // Lifts the upgrade button into the tutorial's layer. MakeForcedUpgrade puts it back.
    Sort(*UpgradeUI::instance->UpgradeButtonCanvas, Sortinglayer::FTUE, kUpgradeButtonOrder);
}

void DashboardUI::MakeForcedUpgrade() {
    Sort(*UpgradeUI::instance->UpgradeButtonCanvas, Sortinglayer::UI, kUpgradeButtonOrder);
    const bool bought = UpgradeUI::instance->UpgradeButtonClick();
    // The counter moves on even if nothing was bought, so the same step is not forced again. Only
    // a purchase leads on to PointAtNextBattle.
    StaticData::playerData.IntroId += 1;
    if (bought) UpgradeCallback = [this] { PointAtNextBattle(); };
}

void DashboardUI::PointAtNextBattle() {
    UpgradeUI::instance->CloseUpgradePopup();
    FTUE_Manager::instance->ShowIntro(
        kNextBattleStep, [this] { Raise(*BattleButtonCanvas); }, [this] { PressBattle(); });
}

// Undoes the raise from the battle steps before the battle is started.
void DashboardUI::PressBattle() {
    Lower(*BattleButtonCanvas);
    DashboardConfig::instance->OnClickBattle();
}

} // namespace TavroZumbit
