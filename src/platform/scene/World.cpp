// The lists here are walked by index or taken aside first: any step may add to them.

#include "platform/scene/World.h"

#include <unordered_set>

#include "platform/scene/Prefetch.h"

namespace platform {

// The old roots get their last steps and are freed before `build` runs, so the two scenes never
// overlap except for kept roots. New objects are built under an inactive stage, which keeps them
// asleep until the whole scene stands.
void World::Replace(const std::function<void(SceneObject&)>& build) {
    for (SceneObject* root : roots) {
        if (!root->kept) root->Destroy();
    }
    FinishDestruction();

    SceneObject& stage = SceneObject::Create("Stage");
    stage.SetActive(false);
    build(stage);
    std::vector<Component*> woken;
    // A copy of the list, because Reparent takes each child out of the stage's own.
    for (SceneObject* root : std::vector(stage.children)) {
        root->Reparent(nullptr, Keep::LocalPose);
        root->UpdateActive(woken);
    }
    Free({stage});
    // Waking waits until every root is in place and the stage is gone, so a component's first
    // steps can find the whole new scene.
    SceneObject::Wake(woken);
    RunFirstFrames();
}

void World::Enlist(Component& component) {
    // A component starts in the list of every step; Run drops it from those it turns out to skip.
    for (auto& list : stepLists) list.emplace_back(component);
}

void World::RunFirstFrames() {
    for (size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i].Get();
        // An entry passed over here is still cleared below, so a component that is not live now
        // has to be enlisted again to get its first frame.
        if (!component || !component->live || component->started) continue;
        // Set before the call, so a second entry for the same component does nothing.
        component->started = true;
        component->OnFirstFrame();
    }
    awaitingFirstFrame.clear();
}

void World::Run(FrameStep step) {
    // The order must match FrameStep, whose value is the index.
    static constexpr void (Component::*kSteps[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                      &Component::OnAfterFrame, &Component::OnImmediateGui};
    RunFirstFrames();
    auto& list = stepLists[size_t(step)];
    for (size_t i = 0; i < list.size(); ++i) {
        PrefetchAhead(i, list.size(), [&](size_t ahead) { return list[ahead].Get(); });
        Component* component = list[i].Get();
        // A component added during this pass is reached by the loop but not yet started, so its
        // steps begin after a later RunFirstFrames.
        if (!component || !component->live || !component->started) continue;
        (component->*kSteps[size_t(step)])();
        // The Ref is asked again, as the step may have ended its own component. The entry is only
        // emptied, because erasing it here would shift those still to come.
        if (list[i] && component->Skips(step)) list[i] = nullptr;
    }
    std::erase_if(list, [](const Ref<Component>& component) { return !component; });
}

void World::NotifyPause(bool paused) {
    for (Component* component : LiveComponents()) component->OnAppPause(paused);
}

void World::NotifyQuit() {
    for (Component* component : LiveComponents()) component->OnAppQuit();
}

std::vector<Component*> World::LiveComponents() const {
    std::vector<Component*> found;
    for (const SceneObject* root : roots) root->Collect(found);
    std::erase_if(found, [](const Component* component) { return !component->live; });
    return found;
}

void World::DestroyLater(SceneObject& object, float delay) {
    // At time 10, a delay of 0.5 makes the object due at 10.5, while a delay of 0 makes it due at
    // the next FinishDestruction.
    doomed.push_back({object, GameClock().now + delay});
}

void World::FinishDestruction() {
    const double now = GameClock().now;
    const auto isDue = [now](const Doomed& entry) { return entry.time <= now; };
    // Last steps may doom or remove more, so rounds go on until nothing is due. The time is read
    // once, which keeps the test the same for every round.
    while (!removed.empty() || std::ranges::any_of(doomed, isDue)) {
        // Taken out whole, so that what the last steps remove lands in a fresh list for the next
        // round.
        const std::vector<Ref<Component>> components = std::exchange(removed, {});
        std::vector<Ref<SceneObject>> objects;
        for (const Doomed& entry : doomed) {
            if (isDue(entry) && entry.object) objects.push_back(entry.object);
        }
        std::erase_if(doomed, [&](const Doomed& entry) { return isDue(entry) || !entry.object; });

        // Every last step runs before anything is freed, so each may still read the others.
        for (const auto& component : components) {
            if (component) component->Finish();
        }
        for (const auto& object : objects) FinishSubtree(*object);

        for (const auto& component : components) {
            if (const Component* gone = component.Get()) {
                // Erasing the holder frees the component. This comes before Free, while the owning
                // object surely still exists.
                std::erase_if(gone->object->components, [gone](const auto& held) { return held.get() == gone; });
            }
        }
        Free(objects);
    }
}

void World::DestroyEverything() {
    // A last step may create new roots, hence the loop. Kept roots go too.
    while (!roots.empty()) {
        for (SceneObject* root : roots) root->Destroy();
        FinishDestruction();
    }
}

// Runs more than once for the same object, here and again from Free, so Component::Finish must
// bear repeated calls.
void World::FinishSubtree(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) object.components[i]->Finish();
    for (SceneObject* child : std::vector(object.children)) {
        // Passes over a child that an earlier last step moved to another parent.
        if (child->parent == &object) FinishSubtree(*child);
    }
}

void World::Free(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) FinishSubtree(*object); // Whatever a last step put under them.

    // One pass over each list of siblings, however many of them go: shots go by the hundred.
    std::unordered_set<const SceneObject*> going;
    std::unordered_set<std::vector<SceneObject*>*> lists;
    for (const auto& object : objects) {
        going.insert(object.Get());
        lists.insert(&object->Siblings());
    }
    for (auto* siblings : lists) std::erase_if(*siblings, [&](const SceneObject* one) { return going.contains(one); });
    // Get is asked at each delete, so an entry whose object went earlier in this loop gives null,
    // which delete ignores.
    for (const auto& object : objects) delete object.Get();
}

} // namespace platform
