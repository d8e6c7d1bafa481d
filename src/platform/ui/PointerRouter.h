#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class Graphic;

/// The topmost graphic that takes a hit at a point of the reference screen; null if there is none.
Graphic* GraphicAt(Vec2 screenPoint);

/// The nearest object on or above `start` that has a live `Handler`, and one that `accepts`.
template <class Handler>
SceneObject* FindHandling(SceneObject* start, const std::function<bool(const Handler&)>& accepts = {}) {
    for (SceneObject* object = start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* handler = dynamic_cast<const Handler*>(component.get());
            if (handler && component->IsLive() && (!accepts || accepts(*handler))) return object;
        }
    }
    return nullptr;
}

/// Turns the pointer's movements into the events of PointerHandlers.h.
class PointerRouter {
public:
    PointerRouter();

    /// False while input is locked, or when there is no UiEventSystem.
    bool IsOpen() const { return eventSystem && eventSystem->IsLive(); }

private:
    friend class UiEventSystem;

    /// Who is to hear of the press under way.
    struct Press {
        Ref<SceneObject> hit;
        Ref<SceneObject> up;
        Ref<SceneObject> click;
        Ref<SceneObject> drag;
    };

    void Route();
    void Down();
    void Move();
    void Up();
    void CancelIfLocked();

    Ref<Component> eventSystem;
    bool wasLocked = false; ///< Since the last look, however briefly.
    Pointer pointer;
    Press press;
};

} // namespace platform
