#pragma once

#include "foundation/objects/Singleton.h"

namespace platform {
class UiRect;
} // namespace platform

namespace TavroZumbit {

/// The dashboard's tab bar and battle button. It must sit on a child object, so that it goes with its scene and each
/// visit's own becomes the instance.
class DashboardConfig final : public SingletonDontDestoy<DashboardConfig> {
public:
    static constexpr int kStoreTab = 0;
    static constexpr int kHomeTab = 1;
    static constexpr int kUpgradeTab = 2;

private:
    int CurrnescreenIndex = kStoreTab;

public:
    float selectedButtonWidthMultiplier = 1.2f;
    Ref<UiRect> canvasRect;

    /// Selects a tab. With `isclick` the pager scrolls to its page; without, it is taken to be there already.
    void OnclickFooterBtn(int index, bool isclick, bool isPlaySound);
    /// During a tutorial step this only ends the step.
    void OnClickBattle();
    void PlayDashBoardBGMusic();
    void StopDashBoardBGMusic();

    void SetLifeBuyBtn() {}
    void SetTopPannelButtonEvent() {}
    void BuyLife() {}
    void FreeCoinSystemBtnClick() {}
    void OnClickSettingBtn() {}

private:
    void OnFirstFrame() override;

    void SetFooterBtnEvent();
    void SetDemoScreen();
    void SetMapOnDashboardStart();
    float GetButtonSize(bool IsSelected) const;
    void SetSelectedButton(int index, bool isClick);
    void SetNonSelectedButton(int index);
    void SetTabLook(int index, bool selected);
    void MoveScreenToCenter(int screenIndex);
};

} // namespace TavroZumbit
