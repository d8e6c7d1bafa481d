/*
 * Finds models by name and reads a file only when it is first asked for. Model::Data goes to the
 * library's Get, which looks in byName, and on a miss reads the file and hands it to Add, which
 * keeps it.
 */
#include "platform/render/Model.h"

#include "platform/core/Paths.h"
#include "platform/render/ModelData.h"
#include "platform/scene/FirstLoads.h"

namespace platform {

const ModelData& Model::Data() const {
    return Use<ModelLibrary>().Get(name);
}

std::vector<std::string> ModelLibrary::FileNames() {
    return AssetNames("models", ".glb");
}

std::vector<Action> ModelLibrary::Preparations() {
    constexpr size_t kSteps = 8;
    std::vector<Action> steps;
    for (size_t step = 0; step < kSteps; ++step) {
        steps.emplace_back([step] {
            const std::vector<std::string> names = FileNames();
            // Step 3 takes names 3, 11, 19 and so on, so the steps share the files without
            // overlap.
            for (size_t i = step; i < names.size(); i += kSteps) Use<ModelLibrary>().Get(names[i]);
        });
    }
    return steps;
}

const ModelData& ModelLibrary::Get(const std::string& name) {
    if (const auto found = byName.find(name); found != byName.end()) return *found->second;
    NoteFirstLoad("model", name);
    return Add(ReadModel(AssetPath("models/" + name + ".glb")));
}

const ModelData& ModelLibrary::Add(ModelData model) {
    const ModelData& added = *models.emplace_back(std::make_shared<const ModelData>(std::move(model)));
    // The model lives on the heap, so this pointer and the returned reference stay good when
    // models grows.
    byName[added.name] = &added;
    return added;
}

} // namespace platform
