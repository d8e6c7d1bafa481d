#pragma once

#include <list>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct ModelData;

/// One copy of a small, static model that has no object of its own, such as a piece of debris. It casts no shadow.
struct LooseModel {
    const ModelData& data;
    Mat4 toWorld;
    Color tint;
};

/// A component adds itself to Use<LooseModels>() when enabled, and removes itself when disabled.
class LooseModelSource {
public:
    /// Adds what it wants drawn in this picture.
    virtual void GatherModels(std::vector<LooseModel>& models) const = 0;

protected:
    ~LooseModelSource() = default;

private:
    friend class LooseModels;
    std::list<const LooseModelSource*>::iterator place; ///< Among the sources, while it is added.
};

class LooseModels {
public:
    void Add(LooseModelSource& source) { source.place = sources.insert(sources.end(), &source); }
    void Remove(LooseModelSource& source) { sources.erase(source.place); }

    std::vector<LooseModel> Gather() const {
        std::vector<LooseModel> models;
        for (const LooseModelSource* source : sources) source->GatherModels(models);
        return models;
    }

private:
    std::list<const LooseModelSource*> sources;
};

} // namespace platform
