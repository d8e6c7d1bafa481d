// The settings and the rate-us dialog.

#include "content/kit/Kit.h"
#include "content/screens/ScreenPieces.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/settings/DashBoardButtonManager.h"
#include "screens/settings/RatingManager.h"

namespace TavroZumbit {
namespace {

// Makes a square button with its title below it, and returns the two pictures through `back` and
// `icon` so that they can be swapped when the setting flips. The pictures given here are the same
// for both toggles. Those that tell on from off are stored in the dashboard by AddSettingsDialog.
Button& AddToggle(const Image& panel, const std::string& title, float x, Ref<Image>& back, Ref<Image>& icon,
                  Action flip) {
    Button& toggle = kit::PushButton(panel, title, "ui/toggle_on", {x, 305}, Vec2(190), std::move(flip));
    back = toggle.Object().Get<Image>();
    icon = kit::Icon(kit::Face(toggle), "icons/sound_on", {}, 124);
    kit::Paragraph(panel, title, {x, 175}, {260, 70});
    return toggle;
}

} // namespace

// Splits the dialog between two objects: the dashboard gets references to the parts, while
// `buttons` handles the taps. The callbacks hold the address of `buttons`, so it must outlive the
// dialog.
void AddSettingsDialog(DashboardUI& dashboard, DashBoardButtonManager& buttons) {
    // Turns a member function into a callback that needs no further arguments:
    // press(&DashBoardButtonManager::SoundButtonClick) gives one that calls SoundButtonClick on
    // `buttons` itself, not on a copy.
    const auto press = [&buttons](void (DashBoardButtonManager::*handler)()) {
        return std::bind_front(handler, &buttons);
    };
    const kit::Dialog dialog = kit::MakeDialog(dashboard.mainCanvas, "Settings", "Settings", 1080,
                                               press(&DashBoardButtonManager::SettingCloseButtonFun));
    // Set after the dialog is made, so it replaces whatever name the canvas got there.
    dialog.canvas.Object().name = "SettingsDialog";
    dashboard.SettingPopUpCanvas = dialog.canvas;
    dashboard.SettingPopUpAlphaBG = dialog.shade;
    dashboard.SettingPopUpBgImage = dialog.panel;
    dashboard.SettingCloseButton = dialog.close;

    dashboard.SoundButton = AddToggle(dialog.panel, "Sound", -160, dashboard.SoundButtonBG, dashboard.SoundButtonIcon,
                                      press(&DashBoardButtonManager::SoundButtonClick));
    dashboard.MusicButton = AddToggle(dialog.panel, "Music", 160, dashboard.MusicButtonBG, dashboard.MusicButtonIcon,
                                      press(&DashBoardButtonManager::MusicButtonClick));
    // Both looks of each toggle are handed over here, so a flip only has to pick one of them for
    // the pictures made above.
    dashboard.SoundIconOn = {"icons/sound_on"};
    dashboard.SoundIconOff = {"icons/sound_off"};
    dashboard.MusicIconOn = {"icons/music_on"};
    dashboard.MusicIconOff = {"icons/music_off"};
    dashboard.EnableBackground = {"ui/toggle_on"};
    dashboard.DisableBackground = {"ui/toggle_off"};

    // Four buttons in two columns and two rows. The middles are 426 apart for a width of 404,
    // which leaves 22 between columns. The rows are 180 apart for a height of 156, which leaves
    // 24.
    const Vec2 size{404, 156};
    kit::TextButton(dialog.panel, "Rate Us", {"green", "icons/star", size}, {-213, 10},
                    press(&DashBoardButtonManager::RateUsButtonClick));
    kit::TextButton(dialog.panel, "Contact", {"blue", "icons/mail", size}, {213, 10},
                    press(&DashBoardButtonManager::ContactButtonFun));
    kit::TextButton(dialog.panel, "Privacy", {"blue", "icons/shield", size}, {-213, -170},
                    press(&DashBoardButtonManager::PrivacyPolicyButtonFun));
    kit::TextButton(dialog.panel, "Terms", {"blue", "icons/document", size}, {213, -170},
                    press(&DashBoardButtonManager::TCButton));
    kit::Icon(dialog.panel, "pictures/logo", {0, -345}, 290);
    // Starts empty, and the reference is kept so that the version can be written in later.
    dashboard.SettingPopUpVersionText = kit::Paragraph(dialog.panel, "", {0, -455}, {600, 48});
}

// The dialog hangs below the manager's own object, and its callbacks refer to that manager.
void AddRateDialog(SceneObject& scene) {
    auto& rating = scene.AddChild("RatingManager").Add<RatingManager>();
    const kit::Dialog dialog = kit::MakeDialog(rating, "Rate", "Rate Us", 800, [&rating] { rating.CloseRatePopUp(); });
    // Lays five stars in an arc that falls and shrinks towards its ends. The middle one is at
    // height 180 with size 190. For star = -2, `away` is 2, so it lands at x -320 and height 180 -
    // 40 = 140, with size 190 - 50 = 140.
    for (int star = -2; star <= 2; ++star) {
        const auto away = float(std::abs(star));
        kit::Icon(dialog.panel, "ui/star", {160 * star, 180 - 10 * away * away}, 190 - 25 * away);
    }
    kit::Paragraph(dialog.panel, "Enjoying the ride? Tell others about Tavro and Zumbit!", {0, -20}, {760, 170});

    rating.RatingPopUp_Canvas = dialog.canvas;
    rating.RatingPopUp_AlphaBG = dialog.shade;
    rating.RatingPopUp_BgImage = dialog.panel;
    rating.RatingPopUp_RateNowBtn =
        kit::TextButton(dialog.panel, "Rate Now", {"green"}, {0, -230}, [&rating] { rating.RateUsBtnClick(); });
}

} // namespace TavroZumbit
