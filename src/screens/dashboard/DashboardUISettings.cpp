// The dashboard's settings popup.

#include "platform/device/Device.h"
#include "platform/ui/Ui.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/feedback/AnimationController.h"
#include "screens/input/QueueManager.h"
#include "screens/settings/RatingManager.h"

namespace TavroZumbit {

// Fills in the version before the popup is shown. Enabling the canvas and pushing it on the screen
// queue are left to AnimationController.
void DashboardUI::OpenSettingPopUp() {
    SettingPopUpVersionText->text = "Version " + Use<Device>().AppVersion();
    AnimationController::Instance->PopUpOpenAnimationCall(SettingPopUpCanvas, SettingPopUpBgImage, SettingPopUpAlphaBG,
                                                          {}, {}, 0.01f);
}

void DashboardUI::CloseSettingPopUp() {
    // Balances the push made by the opening animation. This popup closes without an animation, so
    // the pop has to be done here instead of in PopUpCloseAnimation.
    QueueManager::instance->PopScreeen();
    SettingPopUpCanvas->SetEnabled(false);
}

// Matches the button by its exact name and ignores any other name. The background depends on the
// state alone and is shared by both buttons, while each has its own pair of icons.
void DashboardUI::GetButtonToChangeUI(std::string_view buttonName, bool IsOn) {
    const Sprite& background = IsOn ? EnableBackground : DisableBackground;
    if (buttonName == "SoundButton") {
        ChangeButtonUI(*SoundButtonBG, *SoundButtonIcon, IsOn ? SoundIconOn : SoundIconOff, background);
    } else if (buttonName == "MusicButton") {
        ChangeButtonUI(*MusicButtonBG, *MusicButtonIcon, IsOn ? MusicIconOn : MusicIconOff, background);
    }
}

void DashboardUI::ChangeButtonUI(Image& BGImage, Image& IconImage, const Sprite& IconSprite, const Sprite& BGSprite) {
    BGImage.sprite = BGSprite;
    IconImage.sprite = IconSprite;
}

void DashboardUI::HandleUIAndAnimation(Image& BGImage, Image& IconImage, const Sprite& IconSprite,
                                       const Sprite& BGSprite, Button& /*button*/) {
    ChangeButtonUI(BGImage, IconImage, IconSprite, BGSprite);
}

void DashboardUI::OpenRateUsPopUp() {
    RatingManager::Instance->OpenRatePopUp();
}

void DashboardUI::CloseRateUsPopUp() {
    RatingManager::Instance->CloseRatePopUp();
}

} // namespace TavroZumbit
