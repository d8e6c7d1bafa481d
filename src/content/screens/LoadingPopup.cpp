/*
 * Builds the canvas that carries the popup manager and its fader, and the content of the loading
 * popup. The popup's root has an animator that rests until a clip is played, and both fades report
 * their end to the Loading component. Everything visible hangs on one child with a CanvasGroup, so
 * a single alpha value fades the backdrop, car and label together.
 */
#include "content/kit/Kit.h"
#include "content/screens/ScreenPieces.h"
#include "platform/animation/Animator.h"
#include "screens/popups/Fader.h"
#include "screens/popups/PopupMenuManager.h"

namespace TavroZumbit {
namespace {

/// The two together must outlast the overlay's rise.
constexpr float kFadeSeconds = 0.3f;

// The first and last keys agree, at height 70 and roll -1.5, so the 0.4 second loop repeats
// without a jump. The shadow is a separate picture, so it stays in place while the car rises by
// 35.
void AddBouncingCar(SceneObject& parent) {
    kit::Picture(parent, "fx/shadow", {0, -150}, {520, 110}).color = {Vec3(kit::kNight), 0.5f};
    UiRect& car = kit::Icon(parent, "pictures/car1_1", {}, 520).GetRect();
    const auto lift = [&car](float y) { car.SetAnchoredY(y); };
    car.Object().Add<Animator>().Loop(
        "bounce", PropertyClip()
                      .Drive(car, lift, {{0, 70}, {0.2f, 105, Ease::OutQuad}, {0.4f, 70, Ease::InSine}})
                      .Roll(car.Object(), {{0, -1.5f}, {0.2f, 2}, {0.4f, -1.5f}}));
}

} // namespace

void AddPopupStack(SceneObject& scene) {
    Canvas& screen = kit::Screen(scene, "PopupMenuManager", kit::depth::kLoading);
    auto& popups = screen.Object().Add<PopupMenuManager>();
    popups.canvas = screen;
    popups.fader = kit::Shade(screen, 0).Object().Add<Fader>();
}

void BuildLoadingPopup(SceneObject& root) {
    UiRect::Of(root).Stretch();
    auto& popup = root.Add<Loading>();

    // It takes no taps, since it lingers unseen after hiding. The overlay behind it does.
    auto& look = kit::Sheet(root, "Look").Add<CanvasGroup>();
    // Equals the first key of the show fade, so the popup doesn't flash up before that fade is
    // played.
    look.alpha = 0;
    kit::Backdrop(look, "pictures/background_quiet");
    AddBouncingCar(look.Object());
    kit::Label(look, "Loading...", {0, -300}, 84, 800);

    const auto fade = [&look](float from, float to) {
        return PropertyClip().Drive(look, [&look](float alpha) { look.alpha = alpha; },
                                    {{0, from}, {kFadeSeconds, to}});
    };
    auto& animator = root.Add<Animator>();
    animator.Rest("waiting");
    animator.Once("popup_show", fade(0, 1)).OnEnd([&popup] { popup.AfterShowAnimation(); });
    animator.Once("popup_hide", fade(1, 0)).OnEnd([&popup] { popup.AfterHideAnimation(); });
}

} // namespace TavroZumbit
