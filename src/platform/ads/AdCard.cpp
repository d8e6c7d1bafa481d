/*
 * Runs an ad card from its creation to its closing. OnCreate stops the game clock and captures
 * input, OnFrame counts unscaled time and looks for a click or the back key, and Close undoes both
 * before it reports whether the reward was earned.
 */
#include "platform/ads/AdCard.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

Button* ButtonAt(Vec2 screenPoint) {
    const Graphic* hit = GraphicAt(screenPoint);
    return hit ? hit->Object().FindInParents<Button>() : nullptr;
}

} // namespace

void AdCard::OnCreate() {
    gameTimeScale = std::exchange(Engine::Current().clock.scale, 0.0f);
    Use<Input>().SetCaptured(true);
    ShowCountdown();
}

void AdCard::OnFrame() {
    shownSeconds += GameClock().unscaledDelta;
    ShowCountdown();
    if (IsAskedToClose()) Close();
}

void AdCard::ShowCountdown() {
    if (!secondsLeft) return;
    whileCounting->SetActive(!HasEarnedReward());
    onceEarned->SetActive(HasEarnedReward());
    // Rounds up, so 4.2 seconds left reads 5, and the count never reads 0.
    if (!HasEarnedReward()) secondsLeft->text = std::to_string(int(std::ceil(kRewardSeconds - shownSeconds)));
}

bool AdCard::IsAskedToClose() {
    const Input& input = Use<Input>();
    for (const PointerEvent& event : input.RawPointerEvents()) {
        if (event.kind == PointerEvent::Kind::Down) pressed = ButtonAt(event.position);
        if (event.kind != PointerEvent::Kind::Up) continue;
        // Each release forgets the press, so a click needs both on the same button.
        const Ref<Button> button = std::exchange(pressed, nullptr);
        const bool isClick = button && button.Get() == ButtonAt(event.position);
        if (isClick && (button == closeButton || button == doneButton)) return true;
    }
    return input.RawKeyWentDown(Key::Back);
}

void AdCard::Close() {
    // Restored before onClosed runs, so that the listener's own changes last.
    Engine::Current().clock.scale = gameTimeScale;
    Use<Input>().SetCaptured(false);
    Object().Destroy();
    Run(onClosed, HasEarnedReward());
}

} // namespace platform
