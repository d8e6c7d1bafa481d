#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Routine.h"

namespace platform {

class SceneObject;

/// What an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

/// The steps that come round every frame.
enum class FrameStep { PhysicsStep, Frame, AfterFrame, ImmediateGui, Count };

/// One behaviour of a scene object. A subclass overrides the steps it needs; they are listed in the order of a life.
/// A constructor only sets values: the component has no object until it has been added.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }

    /// The component's own switch. While it is off, no step runs but creation and destruction.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and on an active object: between OnEnable and OnDisable.
    bool IsLive() const { return live; }

    /// Removes this component from its object at the end of the frame.
    void Remove();

    /// Runs `routine` at once up to its first wait. Deactivating or destroying the object ends it;
    /// on an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs `action` after `seconds` of game time, unless the component has been destroyed by then.
    void CallLater(float seconds, Action action);

protected:
    /// Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the steps below.
    virtual void OnFirstFrame() {}

private:
    // A component that does not override one of these is dropped from that step's list, and costs nothing there.
    virtual void OnPhysicsStep() { Skip(FrameStep::PhysicsStep); }
    virtual void OnFrame() { Skip(FrameStep::Frame); }
    virtual void OnAfterFrame() { Skip(FrameStep::AfterFrame); }
    virtual void OnImmediateGui() { Skip(FrameStep::ImmediateGui); }

protected:
    /// Also on an inactive object.
    virtual void OnParentChanged(Keep /*keep*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnDisable() {}
    /// Once, if the creation step ran. The object and its whole subtree can still be read.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    void Skip(FrameStep step) { skippedSteps |= 1 << int(step); }
    bool Skips(FrameStep step) const { return skippedSteps & (1 << int(step)); }
    void Create();
    /// Runs OnEnable or OnDisable if the switches no longer match `live`.
    void UpdateLive();
    void ObjectDeactivated();
    void Finish();

    SceneObject* object = nullptr;
    uint8_t skippedSteps = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false; ///< The first-frame step has run.
    bool finished = false;
    bool hadRoutines = false;
};

} // namespace platform
