#pragma once
// What a component implements to hear of the pointer. An event starts at the topmost graphic under the pointer and
// rises to the nearest object that has an enabled handler of its kind; all such handlers of that object hear it.

#include "platform/core/Math.h"

namespace platform {

/// In reference pixels.
struct Pointer {
    Vec2 position;
    Vec2 pressPosition;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const Pointer& pointer) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Hears how a press that began on it ends, wherever that is.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const Pointer& pointer) = 0;
    /// In place of OnPointerUp, when the input lock or another object's drag has taken the press away.
    virtual void OnPointerCancel() {}

protected:
    ~PointerUpHandler() = default;
};

/// A click is down and up on one handler, with no drag or input lock between.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const Pointer& pointer) = 0;

protected:
    ~PointerClickHandler() = default;
};

class DragHandler {
public:
    /// A drag that is refused, by how far it has come, goes on to the handlers above.
    virtual bool AcceptsDrag(Vec2 /*travel*/) const { return true; }
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& pointer) = 0;
    /// Also when the input lock cuts the drag short.
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

} // namespace platform
