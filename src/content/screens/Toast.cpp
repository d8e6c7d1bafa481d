/*
 * Builds the canvas on which ToastHandler works and the template that it is given, a red strip
 * with an empty label.
 */
#include "content/kit/Kit.h"
#include "content/screens/ScreenPieces.h"
#include "screens/feedback/ToastHandler.h"

namespace TavroZumbit {

void AddToasts(SceneObject& scene) {
    Canvas& screen = kit::Screen(scene, "ToastHandler", kit::depth::kToast);
    auto& toasts = screen.Object().Add<ToastHandler>();
    toasts.ToastCanvas = screen;
    toasts.ToastMessagePrefab = {"Ui/Toast"};
}

void BuildToast(SceneObject& root) {
    UiRect::Of(root).SetAnchoredY(170);
    // Starts clear, so a toast isn't seen before it is faded in.
    root.Add<CanvasGroup>().alpha = 0;
    kit::Label(kit::Picture(root, "ui/button_red", {}, {900, 150}), "", {0, 10}, 56, 820);
}

} // namespace TavroZumbit
