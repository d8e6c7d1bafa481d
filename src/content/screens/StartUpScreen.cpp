/*
 * Builds the start-up screen and the dialog that offers a newer version. The splash content sits
 * on one sheet, with the loading bar on a second sheet inside it, so each can be switched as a
 * whole. Both managers get references to the parts they fill or animate, and the dialog's buttons
 * call back into the update manager.
 */
#include "content/kit/Kit.h"
#include "content/screens/ScreenPieces.h"
#include "screens/startup/SplashScreenManager.h"
#include "screens/startup/VersionUpdateManager.h"

namespace TavroZumbit {

void AddStartUpScreen(SceneObject& keptRoot) {
    Canvas& screen = kit::Screen(keptRoot, "StartUp", kit::depth::kStartUp);
    auto& splash = screen.Object().Add<SplashScreenManager>();

    splash.MainParent = kit::Sheet(screen, "Content");
    kit::Backdrop(splash.MainParent, "pictures/background_splash");
    kit::Picture(splash.MainParent, "pictures/logo", {0, 520});
    kit::Picture(splash.MainParent, "pictures/splash", {0, -240});
    // First in the queue and side by side, since the first picture waits for them.
    for (const Image* picture : splash.MainParent->FindAllInChildren<Image>()) picture->sprite.Preload();
    splash.VersionText = kit::Label(splash.MainParent, "", {0, -885}, 40, 400);

    splash.SplashLoadingParent = kit::Sheet(splash.MainParent, "Loading");
    // Keeps the bar and its percentage out of sight until this sheet is switched on.
    splash.SplashLoadingParent->SetActive(false);
    Image& track = kit::Picture(splash.SplashLoadingParent, "ui/bar_track", {0, -780}, {800, 64});
    // The fill is 16 smaller than its track both ways, 784 by 48 in 800 by 64, which leaves a rim
    // of 8 all round.
    splash.ProgressBar = kit::Picture(track, "ui/bar_fill_yellow", {}, {784, 48});
    splash.LoadingPerc = kit::Label(track, "", {0, 2}, 44, 400);

    // Hangs on the canvas and not on MainParent, so it can still cover the screen when the content
    // is hidden.
    splash.FadeImage = kit::Shade(screen, 0);
}

void AddUpdateDialog(SceneObject& scene) {
    auto& update = scene.AddChild("VersionUpdateManager").Add<VersionUpdateManager>();
    // Passes a depth of its own, where the rate and settings dialogs take the default.
    const kit::Dialog dialog = kit::MakeDialog(
        update, "Update", "New Version!", 860, [&update] { update.CloseBtnCLick(); }, kit::depth::kUpdateDialog);
    kit::Icon(dialog.panel, "icons/download", {0, 180}, 220);
    kit::Paragraph(dialog.panel, "A newer version of the game is ready. Get it now!", {0, -40}, {760, 170});

    update.VersionUpdatePopUp_Canvas = dialog.canvas;
    update.VersionUpdatePopUp_AlphaBG = dialog.shade;
    update.VersionUpdatePopUp_BgImage = dialog.panel;
    update.VersionUpdatePopUp_CloseButton = dialog.close;
    update.VersionUpdatePopUp_UpdateButton =
        kit::TextButton(dialog.panel, "Update Now", {"green"}, {0, -260}, [&update] { update.UpdateBtnClick(); });
}

} // namespace TavroZumbit
