/*
 * Builds the object tree and keeps its sibling lists, active flags and component life steps in
 * agreement. An object enters its parent's list, or the world's roots, when constructed, and a
 * parent deletes its children. A change of flag or of parent first updates `active` through the
 * affected subtree and only then runs the components' wake or deactivation steps, so these start
 * from settled flags.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/World.h"

namespace platform {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)),
      layer(parent ? parent->layer : 0),
      parent(parent),
      active(!parent || parent->active),
      placedStep(GameClock().physicsStep) {
    Siblings().push_back(this);
    ++Use<World>().objectCount;
}

SceneObject::~SceneObject() {
    for (SceneObject* child : children) delete child;
    --Use<World>().objectCount;
}

SceneObject& SceneObject::Create(std::string name) {
    return *new SceneObject(std::move(name), nullptr);
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return *new SceneObject(std::move(childName), this);
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    ApplyActive();
}

void SceneObject::Destroy(float delay) {
    Use<World>().DestroyLater(*this, delay);
}

void SceneObject::KeepAcrossLoads() {
    if (!parent) kept = true;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    Reparent(newParent, keep);
    ApplyActive();
}

void SceneObject::MoveToLast() {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    siblings.push_back(this);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        if (child->name == childName) return child;
        if (SceneObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

void SceneObject::FailMissing(std::string_view type) const {
    Fail("the object \"" + name + "\" has no " + std::string(type));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.Create();
    added.UpdateLive();
    return added;
}

std::vector<SceneObject*>& SceneObject::Siblings() {
    return parent ? parent->children : Use<World>().roots;
}

void SceneObject::Reparent(SceneObject* newParent, Keep keep) {
    for (const SceneObject* above = newParent; above; above = above->parent) {
        if (above == this) Fail("the object \"" + name + "\" cannot be put under itself");
    }
    // World values must be read while the old parent is still in place; afterwards the same calls
    // would give the pose under the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();

    // `Siblings` follows `parent`, so the object has to leave the old list before the pointer
    // changes and join the new one after it.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    kept = false;
    placedStep = GameClock().physicsStep;
    motion = {};
    InvalidatePose();

    if (keep == Keep::WorldPose) {
        SetPosition(position).SetRotation(rotation);
        const Vec3 above = parent ? parent->Scale() : Vec3(1);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale({Ratio(scale.x, above.x), Ratio(scale.y, above.y), Ratio(scale.z, above.z)});
    }
    for (const auto& component : components) component->OnParentChanged(keep);
}

void SceneObject::UpdateActive(std::vector<Component*>& changed) {
    const bool shouldBeActive = activeSelf && (!parent || parent->active);
    // Children depend on this object only through `active`, so an unchanged value ends the walk
    // here.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    for (const auto& component : components) changed.push_back(component.get());
    for (SceneObject* child : children) child->UpdateActive(changed);
}

void SceneObject::ApplyActive() {
    std::vector<Component*> changed;
    UpdateActive(changed);
    // Everything in `changed` switched the same way as this object, so its flag alone picks the
    // step to run.
    if (active) return Wake(changed);
    for (Component* component : changed) component->ObjectDeactivated();
}

void SceneObject::Wake(const std::vector<Component*>& woken) {
    // Two passes, so that each woken component has had `Create` before the first `UpdateLive`
    // runs.
    for (Component* component : woken) component->Create();
    for (Component* component : woken) component->UpdateLive();
}

} // namespace platform
