#include "content/GameSetup.h"

#include "content/FoundationManagers.h"
#include "foundation/data/GameData.h"
#include "platform/scene/Scenes.h"

namespace TavroZumbit {
namespace {

constexpr const char* kStartScene = "Start";

/// Every template must be known before the data that names it is read.
void AddTemplates(TemplateLibrary& /*templates*/) {}

void AddScenes(Scenes& scenes) {
    scenes.Add({kStartScene, [](SceneObject& scene) { AddFoundationManagers(scene, Use<GameData>()); }});
}

} // namespace

void SetUpGame(const GameOptions& options) {
    ApplyOptions(options);
    AddTemplates(Use<TemplateLibrary>());
    Engine::Current().Provide(std::make_shared<GameData>(LoadGameData(options.data)));
    AddScenes(Use<Scenes>());
    Use<Scenes>().Load(kStartScene);
}

} // namespace TavroZumbit
