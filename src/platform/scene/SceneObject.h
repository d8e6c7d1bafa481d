#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace platform {

/// A node of the scene: a transform with a parent, a layer, an active flag and components.
/// Objects are freed only between frames, so a plain pointer or reference is good for the current call.
class SceneObject final : public Tracked {
public:
    /// A new, active object at the top of the scene.
    static SceneObject& Create(std::string name);
    /// A new object at this one's origin, on this one's layer.
    SceneObject& AddChild(std::string name);

    std::string name;
    int layer = 0;

    // Life

    /// The object's own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself and under active parents.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// Destroys the object and its subtree at the end of the frame that comes `delay` game seconds from now.
    void Destroy(float delay = 0);
    /// Lets a root object and its subtree survive scene loads. Does nothing on a child.
    void KeepAcrossLoads();

    // Hierarchy

    SceneObject* Parent() const { return parent; }
    /// Copy the list before a loop that adds, moves or activates children.
    const std::vector<SceneObject*>& Children() const { return children; }
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// Makes this the last of its siblings, which on a canvas is the topmost.
    void MoveToLast();
    /// The first object of that name below this one, depth first; null if there is none.
    SceneObject* FindChild(std::string_view childName) const;

    // Components. `T` may also be an interface that components implement.

    /// On an active object the creation and enable steps run before this returns.
    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// A component that must be there.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) FailMissing(TypeName<T>());
        return *found;
    }

    /// Looks on this object, then on each one above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    /// Looks on this object, then depth first through the children whose own flag is active.
    template <class T>
    T* FindInChildren() const {
        const std::vector<T*> found = FindAllInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    // Pose. Without "Local" a value is in world space.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return Resolved().worldRotation; }
    /// Exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 Scale() const { return Resolved().worldScale; }
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const { return Resolved().worldMatrix; }

    /// The pose to draw. Whatever the last physics step moved is shown part of the way there, so that motion is
    /// smooth at any frame rate. Simulation never reads it.
    const Mat4& DrawnMatrix() const;
    Vec3 DrawnPosition() const { return DrawnMatrix()[3]; }

private:
    friend class World;

    /// The local motion of the latest physics step that moved the object.
    struct StepMotion {
        uint64_t step = 0;
        Vec3 move;
        Quat turn;
    };

    SceneObject(std::string name, SceneObject* parent);
    /// Frees the subtree. Only the World does this, once the components have had their last steps.
    ~SceneObject() override;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : children) {
            if (child->activeSelf) child->Collect(found);
        }
    }

    [[noreturn]] void FailMissing(std::string_view type) const;
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings();
    void Reparent(SceneObject* newParent, Keep keep);
    /// Brings `active` up to date below here, and lists the components whose object changed.
    void UpdateActive(std::vector<Component*>& changed);
    void ApplyActive();
    static void Wake(const std::vector<Component*>& woken);

    const SceneObject& Resolved() const {
        if (poseStale) ResolvePose();
        return *this;
    }
    void ResolvePose() const;
    void InvalidatePose();
    StepMotion* MotionToRecord();

    SceneObject* parent;
    std::vector<SceneObject*> children; ///< Owned.
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active;
    bool kept = false;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    StepMotion motion;
    uint64_t placedStep; ///< The physics step that made or re-parented it: a move in that one is a jump.

    mutable bool poseStale = true;
    mutable Quat worldRotation;
    mutable Vec3 worldScale;
    mutable Mat4 worldMatrix;
    mutable uint64_t drawnFrame = 0; ///< The frame for which `drawnMatrix` holds; 0 for none.
    mutable Mat4 drawnMatrix;
};

} // namespace platform
