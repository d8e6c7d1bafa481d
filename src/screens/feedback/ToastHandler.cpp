/*
 * Creates a toast from the template under the toast canvas, then lets its tweens run it, the last
 * of which destroys it.
 */
#include "screens/feedback/ToastHandler.h"

#include "platform/ui/Ui.h"

namespace TavroZumbit {
namespace {

constexpr float kRise = 150;
constexpr float kStaySeconds = 1;

} // namespace

void ToastHandler::ShowToastMessage(std::string message, TextToastType /*toastType*/, float time) {
    SceneObject& toast = ToastMessagePrefab.Instantiate(ToastCanvas->Object());
    Ref<Text>(toast.FindInChildren<Text>())->text = std::move(message);

    if (auto* rect = toast.Find<UiRect>()) {
        const float restY = rect->AnchoredPosition().y;
        // The template's own position is where the toast comes to rest, so it is first moved down
        // by kRise.
        tween::AnchoredMoveY(rect->SetAnchoredY(restY - kRise), restY, time / 2).Ease(Ease::OutCubic).Unscaled();
    }
    if (auto* group = toast.Find<CanvasGroup>()) {
        tween::Fade(*group, 1, time / 2);
        // The delay counts from this call, not from the end of the fade-in: at normal game speed,
        // a `time` of 0.5 gives full alpha at 0.25 s, fading from 1 s and removal at 1.5 s.
        tween::Fade(*group, 0, time).Delay(kStaySeconds).Ease(Ease::Linear).Unscaled().Then([&toast] {
            toast.Destroy();
        });
    }
}

} // namespace TavroZumbit
