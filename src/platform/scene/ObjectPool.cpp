/*
 * Reuses scene objects instead of rebuilding them: despawning only switches a copy off and marks
 * it idle, and spawning takes an idle copy of an equal template before it instantiates another.
 */
#include "platform/scene/ObjectPool.h"

namespace platform {

SceneObject& ObjectPool::Spawn(const Template& source, SceneObject* parent) {
    std::erase_if(copies, [](const Copy& copy) { return !copy.object; });
    const auto idle =
        std::ranges::find_if(copies, [&](const Copy& copy) { return copy.idle && copy.source == source; });
    if (idle == copies.end()) {
        SceneObject& made = source.Instantiate(parent);
        copies.push_back({source, made});
        return made;
    }
    idle->idle = false;
    SceneObject& reused = *idle->object;
    reused.SetParent(parent, Keep::LocalPose);
    reused.SetActive(true);
    return reused;
}

void ObjectPool::Despawn(SceneObject& object) {
    const auto copy = std::ranges::find(copies, Ref<SceneObject>(object), &Copy::object);
    if (copy == copies.end()) return object.Destroy();
    copy->idle = true;
    object.SetActive(false);
}

void ObjectPool::DespawnAll() {
    // Walks a copy of the list, because deactivation runs component code that may spawn and so
    // grow `copies`.
    for (const Copy& copy : std::vector(copies)) {
        if (copy.object) Despawn(*copy.object);
    }
}

} // namespace platform
