/*
 * Turns the frame's pointer events into calls on handler components. A press looks up its handlers
 * once and remembers their objects; moves may then turn it into a drag, and the release ends it.
 * An input lock cancels the press, and is looked for before the first event and after each one,
 * since a handler may itself cause it.
 */
#include "platform/ui/PointerRouter.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/paint/Rects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

/// Reference pixels that a finger may slip and still click.
constexpr float kDragThreshold = 20;

bool IsHit(const Graphic& graphic, const Placement& placement, Vec2 screenPoint) {
    if (!graphic.takesHits || !placement.takesHits) return false;
    if (placement.clip && !placement.clip->Contains(screenPoint)) return false;
    // The clip is tested on the screen, but the rectangle in the graphic's own plane, so that
    // turned or scaled graphics are hit where they appear.
    const auto point = PointOnPlane(placement.toScreen, screenPoint);
    const Rect& area = graphic.GetRect().Area();
    return point && Rect{area.min - graphic.hitMargin, area.max + graphic.hitMargin}.Contains(*point);
}

SceneObject* ObjectAt(Vec2 screenPoint) {
    const Graphic* graphic = GraphicAt(screenPoint);
    return graphic ? &graphic->Object() : nullptr;
}

template <class Handler, class... Arguments>
void Tell(Ref<SceneObject> object, void (Handler::*event)(const Arguments&...), const Arguments&... arguments) {
    // By index, since a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        // Whether a component is live is asked just before its call, so one that an earlier
        // handler has switched off hears nothing.
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsLive()) {
            (handler->*event)(arguments...);
        }
    }
}

} // namespace

Graphic* GraphicAt(Vec2 screenPoint) {
    Graphic* topmost = nullptr;
    VisitAllGraphics([&](Graphic& graphic, const Placement& placement) {
        // A later hit replaces an earlier one, so the last in visiting order wins.
        if (IsHit(graphic, placement, screenPoint)) topmost = &graphic;
    });
    return topmost;
}

PointerRouter::PointerRouter() {
    Use<Input>();
    Engine::Current().On(Phase::Pointer, [this] { Route(); });
}

void PointerRouter::Route() {
    CancelIfLocked();
    for (const PointerEvent& event : Use<Input>().PointerEvents()) {
        // Once a handler closes the router, the rest of the frame's events are dropped.
        if (!IsOpen()) return;
        pointer.position = event.position;
        switch (event.kind) {
            case PointerEvent::Kind::Down: Down(); break;
            case PointerEvent::Kind::Move: Move(); break;
            case PointerEvent::Kind::Up: Up(); break;
        }
        CancelIfLocked();
    }
}

void PointerRouter::Down() {
    pointer.pressPosition = pointer.position;
    SceneObject* hit = ObjectAt(pointer.position);
    // The press is stored before any handler hears of it, so that a lock set in OnPointerDown
    // finds a press to cancel.
    press = {hit, FindHandling<PointerUpHandler>(hit), FindHandling<PointerClickHandler>(hit)};
    Tell(FindHandling<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, pointer);
}

void PointerRouter::Move() {
    if (!press.drag) {
        const Vec2 travel = pointer.position - pointer.pressPosition;
        // The threshold only holds until a drag begins: a travel of (12, 16) is 20 long and is
        // enough.
        if (glm::length(travel) < kDragThreshold) return;
        press.drag =
            FindHandling<DragHandler>(press.hit.Get(), [travel](auto& one) { return one.AcceptsDrag(travel); });
        // With no taker the click stays possible, and the next move asks again with its longer
        // travel.
        if (!press.drag) return;
        press.click = nullptr;
        // An object that handles both the press and the drag keeps its press, and hears
        // OnPointerUp at the end.
        if (press.up != press.drag) Tell(std::exchange(press.up, {}), &PointerUpHandler::OnPointerCancel);
        Tell(press.drag, &DragHandler::OnBeginDrag, pointer);
    }
    Tell(press.drag, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Up() {
    // Emptied before the handlers run, so that a lock set by one of them cannot end the same press
    // twice.
    const Press ended = std::exchange(press, {});
    // Decided before OnPointerUp is told, as that handler may change what lies under the pointer.
    const bool clicks =
        ended.click && ended.click.Get() == FindHandling<PointerClickHandler>(ObjectAt(pointer.position));
    Tell(ended.up, &PointerUpHandler::OnPointerUp, pointer);
    if (clicks) Tell(ended.click, &PointerClickHandler::OnPointerClick, pointer);
    Tell(ended.drag, &DragHandler::OnEndDrag, pointer);
}

void PointerRouter::CancelIfLocked() {
    // Reading the flag also clears it, so one lock cancels once, even if it has already been
    // lifted.
    if (!std::exchange(wasLocked, false)) return;
    const Press ended = std::exchange(press, {});
    Tell(ended.up, &PointerUpHandler::OnPointerCancel);
    Tell(ended.drag, &DragHandler::OnEndDrag, pointer);
}

} // namespace platform
