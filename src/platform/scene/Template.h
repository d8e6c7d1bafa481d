#pragma once

#include <map>
#include <string>

#include "platform/scene/SceneObject.h"

namespace platform {

/// Assembles a subtree under an inactive root and wires its references.
using Builder = std::function<void(SceneObject& root)>;

/// The run's object templates, by name.
class TemplateLibrary {
public:
    void Add(std::string name, Builder builder);
    bool Has(std::string_view name) const { return builders.contains(name); }
    const Builder& Get(std::string_view name) const;

private:
    std::map<std::string, Builder, std::less<>> builders;
};

/// Names a template of the TemplateLibrary; without a name it is "no template".
/// The new object's creation and enable steps run inside Instantiate.
struct Template {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;

    /// The copy has the template's own pose, relative to `parent`.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(SceneObject& parent) const { return Instantiate(&parent); }
    /// The copy is at the given world pose before its creation steps run.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
};

} // namespace platform
