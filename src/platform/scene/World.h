#pragma once

#include <array>

#include "platform/scene/SceneObject.h"

namespace platform {

/// Owns every scene object, calls the components' steps, and carries out destruction between frames.
class World {
public:
    const std::vector<SceneObject*>& Roots() const { return roots; }
    size_t ObjectCount() const { return objectCount; }

    /// Destroys every root that is not kept across loads, and puts what `build` makes in their place.
    /// The children that `build` gives its argument become the new roots.
    void Replace(const std::function<void(SceneObject&)>& build);

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    struct Doomed {
        Ref<SceneObject> object;
        double time;
    };

    void Enlist(Component& component);
    void AwaitFirstFrame(Component& component) { awaitingFirstFrame.emplace_back(component); }
    void RunFirstFrames();
    void Run(FrameStep step);
    void NotifyPause(bool paused);
    void NotifyQuit();
    std::vector<Component*> LiveComponents() const;

    void DestroyLater(SceneObject& object, float delay);
    void RemoveLater(Component& component) { removed.emplace_back(component); }
    void FinishDestruction();
    void DestroyEverything();
    static void FinishSubtree(SceneObject& object);
    static void Free(const std::vector<Ref<SceneObject>>& objects);

    std::vector<SceneObject*> roots; ///< Owned.
    size_t objectCount = 0;
    std::array<std::vector<Ref<Component>>, size_t(FrameStep::Count)> stepLists; ///< In creation order.
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Doomed> doomed;
    std::vector<Ref<Component>> removed;
};

} // namespace platform
