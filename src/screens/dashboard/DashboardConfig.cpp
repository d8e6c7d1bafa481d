/*
 * Runs the footer tabs, the pages behind them and the battle button. The first frame sizes the
 * pages, wires the buttons and then picks the opening tab. Taps and that opening choice both go
 * through OnclickFooterBtn, which records the current tab, restyles the whole bar and, for a
 * click, has the pager scroll. The widgets belong to DashboardUI, whose instance must be ready
 * before this one's first frame.
 */
#include "screens/dashboard/DashboardConfig.h"

#include "foundation/StaticData.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DDOLData.h"
#include "foundation/utility/InterfaceData.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/dashboard/SwipeScrollView.h"
#include "screens/feedback/ButtonFeedback.h"
#include "screens/popups/SceneLoader.h"
#include "screens/tutorial/FTUE_Manager.h"
#include "screens/upgrade/UpgradeUI.h"
#include "services/analytics/AnalyticManager.h"

namespace TavroZumbit {
namespace {

constexpr float kTabHeight = 220;
// Added to a page's width: a canvas 1080 wide gets pages of 1085.
constexpr float kPageOverlap = 5;
constexpr float kEdgeFadeDelaySeconds = 0.35f;
constexpr float kEdgeFadeSeconds = 0.5f;

int TabCount() {
    return int(DashboardUI::instance->FooterButtons.size());
}

SceneObject& TabButton(int index) {
    return DashboardUI::instance->FooterButtons[index]->Object();
}

} // namespace

void DashboardConfig::OnFirstFrame() {
    // With this off, WindowEvents ignores a second finger while the first is down, so two fingers
    // cannot work the tabs at once.
    Use<Input>().multiTouch = false;
    DashboardUI::instance->SwipeScrollView->SetPagesInScrollview();
    SetFooterBtnEvent();
    SetDemoScreen();
    PlayDashBoardBGMusic();
    SetMapOnDashboardStart();
}

void DashboardConfig::SetFooterBtnEvent() {
    for (int tab = 0; tab < TabCount(); ++tab) {
        // The tab is captured by value, because the loop variable has moved on by the time a
        // button is pressed.
        InterfaceData::SetEvents(*DashboardUI::instance->FooterButtons[tab],
                                 [this, tab] { OnclickFooterBtn(tab, true, true); });
    }
}

void DashboardConfig::SetDemoScreen() {
    for (const Ref<UiRect>& page : DashboardUI::instance->DemoScreen) {
        page->SetSize(canvasRect->Size() + Vec2(kPageOverlap, 0));
    }
}

/// After a loss, a player who can afford an upgrade is taken straight to it.
void DashboardConfig::SetMapOnDashboardStart() {
    const int affordable = DDOLData::instance->CheckUpgradeAvailable();
    // An index of -1 means no upgrade can be afforded. A result other than 0 also leads home,
    // where the pager is not asked to scroll.
    if (affordable == -1 || StaticData::isWin != 0) return OnclickFooterBtn(kHomeTab, false, false);
    // Passed as a click so that the pager does scroll. It gets past the check for the current tab
    // because that still holds its initial value, the store.
    OnclickFooterBtn(kUpgradeTab, true, false);
    UpgradeUI::instance->OpenUpgradePopup(affordable, false, false, false);
}

void DashboardConfig::OnclickFooterBtn(int index, bool isclick, bool isPlaySound) {
    // Applies to clicks alone: a call without isclick restyles the bar even for the current tab.
    if (isclick && index == CurrnescreenIndex) return;
    if (isclick && isPlaySound && !FTUE_Manager::instance->IsIntroStart) PlayClickSound();
    // A tap on the store while it is open has returned above, so it is not counted again.
    if (index == kStoreTab) AnalyticManager::AnalyticEvent("Store_Clicked");
    CurrnescreenIndex = index;
    for (int tab = 0; tab < TabCount(); ++tab) {
        if (tab == index) {
            SetSelectedButton(tab, isclick);
        } else {
            SetNonSelectedButton(tab);
        }
    }
}

// The flag has no effect: three tabs on a canvas 1080 wide get 360 each, selected or not.
float DashboardConfig::GetButtonSize(bool /*IsSelected*/) const {
    return canvasRect->Width() / float(TabCount());
}

void DashboardConfig::SetSelectedButton(int index, bool isClick) {
    // The canvas width cancels out and leaves 5 / tabs: about 1.67 with three tabs, against 4 / 3
    // + 0.05, about 1.38, for the others.
    tween::Scale(TabButton(index), GetButtonSize(true) / (canvasRect->Width() / 5), 0.15f).Ease(Ease::OutBack);
    SetTabLook(index, true);
    if (isClick) MoveScreenToCenter(index);
}

void DashboardConfig::SetNonSelectedButton(int index) {
    tween::Scale(TabButton(index), GetButtonSize(false) / (canvasRect->Width() * 0.25f) + 0.05f, 0.1f);
    SetTabLook(index, false);
}

// The index comes from FooterButtons, so the icon parents, icon images and titles need an entry
// for each button, in the same order.
void DashboardConfig::SetTabLook(int index, bool selected) {
    const DashboardUI& dashboard = *DashboardUI::instance;
    dashboard.FooterIconParent[index]->SetSize({GetButtonSize(selected), kTabHeight});
    tween::Fade(*dashboard.FooterIconImage[index], selected ? 1 : 0, 0.1f);
    dashboard.IconTitle[index]->SetActive(selected);
}

// Upgrade and store ask for their edge images with a delay of 0.35 seconds, after the calls that
// fade edges out. Home makes the fade-out call alone.
void DashboardConfig::MoveScreenToCenter(int screenIndex) {
    DashboardUI& dashboard = *DashboardUI::instance;
    if (screenIndex == kUpgradeTab) {
        dashboard.FadeOutStoreImages();
        dashboard.FadeUpGradeImages(kEdgeFadeDelaySeconds, kEdgeFadeSeconds);
    } else {
        dashboard.FadeOutImages();
        if (screenIndex == kStoreTab) dashboard.FadeStoreImages(kEdgeFadeDelaySeconds, kEdgeFadeSeconds);
    }
    dashboard.SwipeScrollView->ScrollToPage(screenIndex, false);
}

void DashboardConfig::OnClickBattle() {
    // During the tutorial's intro the press goes to HideIntro, and this call itself sends no event
    // and loads no scene.
    if (FTUE_Manager::instance->IsIntroStart) return FTUE_Manager::instance->HideIntro();
    AnalyticManager::AnalyticEvent("Battle_Clicked");
    StopDashBoardBGMusic();
    SceneLoader::instance->GoToGamePlay();
}

void DashboardConfig::PlayDashBoardBGMusic() {
    AudioManager::Instance->PlayMusic_GamePlay(ClipName::Music_Dashboard, 1, {}, true);
}

void DashboardConfig::StopDashBoardBGMusic() {
    AudioManager::Instance->Stop_GamePlayMusic(true);
}

} // namespace TavroZumbit
