/*
 * Passes each button press of the dashboard on to the object that does the work: the dashboard UI
 * for popups, and the managers for audio, rating and the store tab. Links and the feedback mail
 * run as routines that end in URL_CallFunction. The popup and toggle buttons need dashboardUI to
 * be set.
 */
#include "screens/settings/DashBoardButtonManager.h"

#include "foundation/StaticData.h"
#include "foundation/audio/AudioManager.h"
#include "platform/device/Device.h"
#include "platform/device/Links.h"
#include "screens/dashboard/DashboardConfig.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/settings/RatingManager.h"
#include "screens/upgrade/UpgradeUI.h"

namespace TavroZumbit {

void DashBoardButtonManager::SettingOpenButtonFun() {
    dashboardUI->OpenSettingPopUp();
}

void DashBoardButtonManager::SettingCloseButtonFun() {
    dashboardUI->CloseSettingPopUp();
}

void DashBoardButtonManager::SoundButtonClick() {
    // Asks for the opposite of the stored state. The next line reads the state again, so the
    // button shows what the manager left there and not what was asked for.
    AudioManager::Instance->SetSoundState(!StaticData::SoundState);
    dashboardUI->GetButtonToChangeUI("SoundButton", StaticData::SoundState);
}

void DashBoardButtonManager::MusicButtonClick() {
    AudioManager::Instance->SetMusicState(!StaticData::MusicState);
    dashboardUI->GetButtonToChangeUI("MusicButton", StaticData::MusicState);
}

void DashBoardButtonManager::RateUsButtonClick() {
    RatingManager::Instance->RequestReviews();
}

void DashBoardButtonManager::RateUsOpenButtonFun() {
    dashboardUI->OpenRateUsPopUp();
}

void DashBoardButtonManager::RateUsCloseButtonFun() {
    dashboardUI->CloseRateUsPopUp();
}

void DashBoardButtonManager::ContactButtonFun() {
    StartRoutine(ContactButtonDelay());
}

void DashBoardButtonManager::PrivacyPolicyButtonFun() {
    StartRoutine(URL_CallFunction(StaticData::URL_PrivacyPolicy()));
}

void DashBoardButtonManager::TCButton() {
    StartRoutine(URL_CallFunction(StaticData::URL_TC()));
}

void DashBoardButtonManager::OnCoinButtonClick() {
    DashboardConfig::instance->OnclickFooterBtn(DashboardConfig::kStoreTab, true, true);
    // Used without a check, so the upgrade UI must exist whenever the coin button can be pressed.
    UpgradeUI::instance->CloseUpgradePopup();
}

// Takes the address by value, because a routine can outlive the temporary string it was called
// with. The link opens before the wait, which delays nothing but the routine's end.
Routine DashBoardButtonManager::URL_CallFunction(std::string Url) {
    Use<Device>().OpenLink(Url);
    co_await Seconds{0.4f};
}

Routine DashBoardButtonManager::ContactButtonDelay() {
    const std::string subject = "tavro and Zumbit Feedback Android Application Version: " + Use<Device>().AppVersion() +
                                " User Device ID :- " + StaticData::UniquePlayerID.Get();
    // This function is no coroutine itself: it builds the address at once and hands back the other
    // routine. The subject must be encoded, since its spaces and colons do not belong in a mail
    // link; a space becomes %20.
    return URL_CallFunction("mailto:" + StaticData::Mail() + "?subject=" + PercentEncoded(subject) + "&body=");
}

} // namespace TavroZumbit
