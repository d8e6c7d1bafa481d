#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace platform {

struct ModelData;

/// Names a file of assets/models; without a name it is "no model".
struct Model {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Model&) const = default;

    /// Reads the file on first use. A missing or broken one is a Failure that names it.
    const ModelData& Data() const;
};

/// The models that this run has read. The display takes each one over with its next picture.
class ModelLibrary {
public:
    /// The name of every model file, sorted.
    static std::vector<std::string> FileNames();
    /// Steps that between them read every model file, for a scene's preparations: then no fight has to.
    static std::vector<Action> Preparations();

    const ModelData& Get(const std::string& name);
    /// Adds a model that comes from no file, under its own name.
    const ModelData& Add(ModelData model);

    /// In the order of their arrival.
    const std::vector<std::shared_ptr<const ModelData>>& All() const { return models; }

private:
    std::vector<std::shared_ptr<const ModelData>> models;
    std::map<std::string, const ModelData*> byName;
};

} // namespace platform
