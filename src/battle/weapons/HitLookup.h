#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

/// The `T` on the parent of `object`, if any. A unit's hit colliders are its direct children.
template <class T>
T* FindOnParent(const SceneObject& object) {
    return object.Parent() ? object.Parent()->Find<T>() : nullptr;
}

template <class T>
T* FindOnParentOrSelf(const SceneObject& object) {
    T* found = FindOnParent<T>(object);
    return found ? found : object.Find<T>();
}

template <class T>
T* FindOnSelfOrParent(const SceneObject& object) {
    T* found = object.Find<T>();
    return found ? found : FindOnParent<T>(object);
}

} // namespace TavroZumbit
