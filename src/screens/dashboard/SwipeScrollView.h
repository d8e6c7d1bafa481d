#pragma once

#include "foundation/Game.h"

namespace platform {
class ScrollView;
} // namespace platform

namespace TavroZumbit {

/// The dashboard's pager: glides to a page, and settles on the nearest one after a swipe.
class SwipeScrollView final : public Component {
public:
    Ref<ScrollView> scrollRect;

private:
    const float snapSpeed = 10; ///< Shares of the remaining way a second.
    const int totalPages = 3;

public:
    std::vector<float> pagePositions; ///< Each page's normalised scroll position.
    int currentPage = 0;              ///< The page shown, or being scrolled to.
    RoutineHandle SwipeCoroutine;

    void SetPagesInScrollview();
    /// Replaces any scroll that is under way. Input is locked until the page is in place.
    void ScrollToPage(int page, bool isScreenSwipe);
    void SnapToClosestPage();

    void HandleEndDrag() { SnapToClosestPage(); }
    void OnEndDrag() { SnapToClosestPage(); }
    void HandleBeginDrag() {}
    void HandleBeginDrag11() {}
    void OnBeginDrag() {}

private:
    void OnFirstFrame() override { SetPagesInScrollview(); }

    Routine SmoothScrollToPosition(float targetPosition, bool isScreenSwipe);
};

} // namespace TavroZumbit
