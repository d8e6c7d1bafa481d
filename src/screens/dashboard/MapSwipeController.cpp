/*
 * Moves a panel with the finger and lets it coast after release. A new drag stops the coasting and
 * records where finger and panel were; each move then places the panel by the total travel from
 * there, and the release passes a speed to the inertia routine.
 */
#include "screens/dashboard/MapSwipeController.h"

#include "platform/ui/UiRect.h"
#include "screens/dashboard/DashboardConfig.h"

namespace TavroZumbit {
namespace {

constexpr float kFlingShare = 0.1f;
constexpr float kSlowestFling = 0.1f;
constexpr float kEndMargin = 50;

} // namespace

void MapSwipeController::OnBeginDrag(const Pointer& pointer) {
    startTouchX = pointer.position.x;
    startTouchY = pointer.position.y;
    startContentY = contentTransform->AnchoredPosition().y;
    isVerticalDrag = false;
    inertiaCoroutine.Stop();
    verticalVelocity = 0;
}

void MapSwipeController::OnDrag(const Pointer& pointer) {
    const Vec2 travel = pointer.position - Vec2(startTouchX, startTouchY);
    // Once set, the flag holds until the next drag begins, so turning sideways later does not let
    // go of the panel.
    if (std::abs(travel.y) > directionThreshold && AcceptsDrag(travel)) isVerticalDrag = true;
    if (isVerticalDrag) contentTransform->SetAnchoredY(Clamp(startContentY + travel.y, minY, maxY));
}

void MapSwipeController::OnEndDrag(const Pointer& pointer) {
    if (!isVerticalDrag) return;
    // A release 100 pixels from the start in a 0.02 second frame gives 100 / 0.02 * 0.1 = 500
    // pixels a second.
    verticalVelocity = Ratio(pointer.position.y - startTouchY, GameClock().delta) * kFlingShare;
    inertiaCoroutine = StartRoutine(ApplyClampedInertia());
}

Routine MapSwipeController::ApplyClampedInertia() {
    while (std::abs(verticalVelocity) > kSlowestFling) {
        const float seconds = GameClock().delta;
        const float y =
            std::max(std::min(contentTransform->AnchoredPosition().y + verticalVelocity * seconds, maxY), minY);
        contentTransform->SetAnchoredY(y);
        // A 0.02 second frame takes off 5 percent, so 500 becomes 475.
        verticalVelocity = Lerp(verticalVelocity, 0.0f, Clamp01(inertiaDeceleration * seconds));
        if (std::abs(verticalVelocity) < kSlowestFling || y == minY || y == maxY) verticalVelocity = 0;
        co_await NextFrame{};
    }
}

Routine MapSwipeController::StartMaxY() {
    co_await EndOfFrame{};
    maxY = DashboardConfig::instance->canvasRect->Height() - contentTransform->Height() + kEndMargin;
}

} // namespace TavroZumbit
