// The popup animations of Extends, which live here because they use the dashboard's overlay.

#include "foundation/utility/Extends.h"
#include "platform/ui/Ui.h"
#include "screens/dashboard/DashboardUI.h"

namespace TavroZumbit {
namespace {

constexpr float kOvershoot = 1;

CanvasGroup& GroupOf(const SceneObject& popup, int childIndex) {
    return popup.Children().at(childIndex)->Get<CanvasGroup>();
}

} // namespace

// Null when there is no dashboard instance, so callers must cope with having no overlay.
Image* Extends::GetOverlays() {
    return DashboardUI::instance ? DashboardUI::instance->Overlays.Get() : nullptr;
}

void Extends::OpenPopup(SceneObject& popup, bool isSlowSpeed, Action /*action*/, Image* overlay, int childIndex) {
    SetEnable(Ref<Image>(overlay ? overlay : GetOverlays()));
    CanvasGroup& group = GroupOf(popup, childIndex);
    // Alpha and scale are zeroed before the popup is enabled, so it can't show at full size for a
    // moment before the tweens begin.
    group.alpha = 0;
    group.Object().SetLocalScale(0);
    SetEnable(popup);
    // Unscaled time lets the popup open even while the game's time scale is zero.
    tween::Scale(group.Object(), 1, isSlowSpeed ? 0.65f : 0.5f).Ease(Ease::OutBack, kOvershoot).Unscaled();
    tween::Fade(group, 1, isSlowSpeed ? 0.26f : 0.2f).Unscaled();
}

void Extends::ClosePopup(SceneObject& popup, Action action, bool hasOverlay, Image* overlay, int childIndex) {
    // With `hasOverlay` set, the dashboard's overlay is used and the `overlay` argument is
    // ignored.
    const Ref<Image> dimmer = hasOverlay ? GetOverlays() : overlay;
    CanvasGroup& group = GroupOf(popup, childIndex);
    tween::Scale(group.Object(), 0, 0.5f).Ease(Ease::InBack, kOvershoot).Unscaled();
    // The end of the fade takes the popup down, at 0.4 s of the 0.5 s scaling, when it is already
    // invisible. The dimmer is checked again there because it may have been destroyed meanwhile.
    // The action runs last, so it finds the popup disabled.
    tween::Fade(group, 0, 0.4f).Ease(Ease::InBack, kOvershoot).Unscaled().Then([&popup, dimmer, action] {
        SetDisable(popup);
        if (dimmer) SetDisable(dimmer);
        Run(action);
    });
}

} // namespace TavroZumbit
