/*
 * Keeps builder functions by name and runs one for each new copy of a template. Both forms of
 * Instantiate go through Build and differ only in the pose they set.
 */
#include "platform/scene/Template.h"

namespace platform {
namespace {

/// Builds a copy while it is inactive, lets `place` pose it, and only then wakes it.
template <class Place>
SceneObject& Build(const std::string& name, SceneObject* parent, const Place& place) {
    // Looked up before any object is made, so an unknown name leaves no empty root behind.
    const Builder& builder = Use<TemplateLibrary>().Get(name);
    SceneObject& root = parent ? parent->AddChild(name) : SceneObject::Create(name);
    root.layer = 0;
    root.SetActive(false);
    builder(root);
    place(root);
    root.SetActive(true);
    return root;
}

} // namespace

void TemplateLibrary::Add(std::string name, Builder builder) {
    if (Has(name)) Fail("there are two templates named \"" + name + "\"");
    builders.emplace(std::move(name), std::move(builder));
}

const Builder& TemplateLibrary::Get(std::string_view name) const {
    const auto found = builders.find(name);
    if (found == builders.end()) Fail("no template named \"" + std::string(name) + "\"");
    // The reference stays good if a builder adds more templates, since a std::map does not move
    // its entries.
    return found->second;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return Build(name, parent, [](SceneObject&) {});
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    return Build(name, parent, [&](SceneObject& root) { root.SetPosition(position).SetRotation(rotation); });
}

} // namespace platform
