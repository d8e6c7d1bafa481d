/*
 * Scrolls between the dashboard's pages. A swipe's end picks the nearest page and a direct call
 * names one; both go through ScrollToPage, which locks input and starts the glide that unlocks it.
 * The page positions must be filled before either is used.
 */
#include "screens/dashboard/SwipeScrollView.h"

#include "platform/ui/ScrollView.h"
#include "screens/dashboard/DashboardConfig.h"
#include "screens/input/InputController.h"

namespace TavroZumbit {
namespace {

constexpr float kArrived = 0.001f;

} // namespace

void SwipeScrollView::SetPagesInScrollview() {
    pagePositions.clear();
    // Three pages lie at 0, 0.5 and 1. The division needs at least two pages.
    for (int page = 0; page < totalPages; ++page) pagePositions.push_back(float(page) / float(totalPages - 1));
}

void SwipeScrollView::ScrollToPage(int page, bool isScreenSwipe) {
    // First, because the lock cuts a drag short, and the end of that drag starts a scroll of its own.
    InputController::Instance->DisableInput(*this);
    SwipeCoroutine.Stop();
    currentPage = page;
    SwipeCoroutine = StartRoutine(SmoothScrollToPosition(pagePositions[page], isScreenSwipe));
}

void SwipeScrollView::SnapToClosestPage() {
    // Halfway between two pages, the earlier one wins.
    const auto distance = [now = scrollRect->NormalizedPosition()](float page) { return std::abs(page - now); };
    ScrollToPage(int(std::ranges::min_element(pagePositions, {}, distance) - pagePositions.begin()), true);
}

Routine SwipeScrollView::SmoothScrollToPosition(float targetPosition, bool isScreenSwipe) {
    // Each step covers a share of what is left, so the glide needs a tolerance to end; the last
    // line closes the gap.
    while (std::abs(scrollRect->NormalizedPosition() - targetPosition) > kArrived) {
        const float share = Clamp01(GameClock().delta * snapSpeed);
        scrollRect->SetNormalizedPosition(Lerp(scrollRect->NormalizedPosition(), targetPosition, share));
        co_await NextFrame{};
    }
    InputController::Instance->EnableInput();
    if (isScreenSwipe) DashboardConfig::instance->OnclickFooterBtn(currentPage, false, true);
    scrollRect->SetNormalizedPosition(targetPosition);
}

} // namespace TavroZumbit
