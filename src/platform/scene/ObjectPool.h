#pragma once

#include "platform/scene/Template.h"

namespace platform {

/// Keeps copies of templates for reuse: `Use<ObjectPool>()`.
class ObjectPool {
public:
    /// An idle copy of `source`, active again, or else a new one.
    SceneObject& Spawn(const Template& source, SceneObject* parent = nullptr);
    /// Deactivates a copy until it is spawned again. An object that the pool did not make is destroyed.
    void Despawn(SceneObject& object);
    void DespawnAll();

private:
    struct Copy {
        Template source;
        Ref<SceneObject> object;
        bool idle = false;
    };

    std::vector<Copy> copies;
};

} // namespace platform
