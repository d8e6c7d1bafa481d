#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

struct TryAddComponent {
    /// The object's `T`, added now if it had none.
    template <class T>
    static T& AddComponentIfNotExists(SceneObject& object) {
        T* found = object.Find<T>();
        return found ? *found : object.Add<T>();
    }
};

} // namespace TavroZumbit
