#pragma once

#include "foundation/objects/Singleton.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class UiRect;
} // namespace platform

namespace TavroZumbit {

/// Drags one tall panel up and down, with a fling. Sideways drags go on to the pager.
class MapSwipeController final : public Singleton<MapSwipeController>, public DragHandler {
public:
    Ref<UiRect> contentTransform;
    float minY = 0; ///< The range of the panel's anchored y.
    float maxY = 0;
    float directionThreshold = 5; ///< Pixels of travel that decide a drag's direction.

private:
    const float inertiaDeceleration = 2.5f; ///< Shares of the speed lost a second.
    float startTouchY = 0;
    float startTouchX = 0;
    float startContentY = 0;
    float verticalVelocity = 0; ///< Pixels a second.

public:
    bool isVerticalDrag = false;

private:
    RoutineHandle inertiaCoroutine;

public:
    /// Fits `maxY` to the panel's height, once this frame's layout is done.
    void SetMaxY() { StartRoutine(StartMaxY()); }

private:
    void OnFirstFrame() override { minY = 0; }
    bool AcceptsDrag(Vec2 travel) const override { return std::abs(travel.y) > std::abs(travel.x); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    Routine ApplyClampedInertia();
    Routine StartMaxY();
};

} // namespace TavroZumbit
