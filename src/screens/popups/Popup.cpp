/*
 * Runs a popup's life through its animator: showing and closing start an animation, and the hooks
 * called at its end run the stored actions. The static events tell listeners when a popup starts
 * to show and when it has gone. Covering and uncovering only fade the canvas group and leave the
 * popup open.
 */
#include "screens/popups/Popup.h"

#include "foundation/objects/TryAddComponent.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Ui.h"

namespace TavroZumbit {
namespace {

constexpr float kUncoverSeconds = 0.1f;
constexpr float kCoverSeconds = 0.5f;
constexpr float kLingerSeconds = 2;

} // namespace

void Popup::OnCreate() {
    animator = Object().Find<Animator>();
    canvasGroup = TryAddComponent::AddComponentIfNotExists<CanvasGroup>(Object());
    if (closeButton) closeButton->onClick.Add(*this, [this] { Close(); });
}

void Popup::OnDisable() {
    Run(OnAfterCloseAction);
    // Stops tweens from going on with an object that is no longer shown.
    tween::KillAll(Object());
}

void Popup::Show(Action onShow, ResultAction onClose, Action OnClose) {
    // An empty argument leaves the action set earlier in place.
    if (onShow) OnShowAction = std::move(onShow);
    if (onClose) OnCloseAction = std::move(onClose);
    if (OnClose) CloseAction = std::move(OnClose);
    OnOpenPopup(*this);
    if (animator) animator->Play("popup_show");
}

void Popup::Show() {
    tween::Fade(*canvasGroup, 1, kUncoverSeconds);
}

void Popup::AfterShowAnimation() {
    Run(OnShowAction);
}

void Popup::Close(Action action) {
    // This action runs before the hide animation starts, unlike OnCloseAction, which waits for its
    // end.
    Run(std::move(action));
    if (animator) animator->Play("popup_hide");
}

void Popup::AfterHideAnimation() {
    // Listeners come first, so the manager has already taken this popup off its stack when
    // OnCloseAction runs and perhaps opens another.
    OnClosePopup(*this);
    Run(OnCloseAction, result);
    Object().Destroy(kLingerSeconds);
}

void Popup::Hide() {
    tween::Fade(*canvasGroup, 0, kCoverSeconds);
}

} // namespace TavroZumbit
