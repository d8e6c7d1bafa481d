#pragma once
// How a manager gets its lifetime and its class-level access point.

#include "foundation/Game.h"

namespace TavroZumbit {

/// What a manager does on finding that its role is already taken.
enum class Duplicate { DestroysItsObject, RemovesItself };

/// For the creation step of a manager that lives for the whole run: the first one becomes `instance` and survives
/// scene loads. Says whether `manager` got the role.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& manager, Duplicate duplicate = Duplicate::DestroysItsObject) {
    if (!instance) {
        instance = manager;
        manager.Object().KeepAcrossLoads();
        return true;
    }
    if (duplicate == Duplicate::DestroysItsObject) {
        manager.Object().Destroy();
    } else {
        manager.Remove();
    }
    return false;
}

/// The base of a manager that lives with its scene. The last one created is `instance`.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> instance;

    /// Removes the component that is `instance`. Not a step: the engine never calls it.
    virtual void OnDestoy() { // NOLINT(bugprone-virtual-near-miss): the given name, not the engine's OnDestroy.
        if (instance) instance->Remove();
    }

protected:
    void OnCreate() override { instance = static_cast<T*>(this); }
};

/// The base of a manager that lives for the whole run. The first one created is `instance`; a later one removes
/// itself from its object at the end of the frame.
template <class T>
class SingletonDontDestoy : public Component {
public:
    static inline Ref<T> instance;

protected:
    void OnCreate() override { ClaimInstance(instance, static_cast<T&>(*this), Duplicate::RemovesItself); }
    void OnDestroy() override { Remove(); }
};

} // namespace TavroZumbit
