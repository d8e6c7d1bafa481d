#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

class DashboardUI;

/// What the dashboard's small buttons do: settings, links, rate-us and the coin counter.
class DashBoardButtonManager final : public Component {
public:
    Ref<DashboardUI> dashboardUI;

    void SettingOpenButtonFun();
    void SettingCloseButtonFun();
    void SoundButtonClick();
    void MusicButtonClick();
    void RateUsButtonClick();
    void RateUsOpenButtonFun();
    void RateUsCloseButtonFun();
    void ContactButtonFun();
    void PrivacyPolicyButtonFun();
    void TCButton();
    void OnCoinButtonClick();

private:
    Routine URL_CallFunction(std::string Url);
    /// Opens the feedback mail.
    Routine ContactButtonDelay();
};

} // namespace TavroZumbit
