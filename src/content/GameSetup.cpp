/*
 * Puts a run together in a fixed order: options, layers, templates, game data, scenes. The options
 * come first because they provide the settings and folders for the run. PrepareGame stops with the
 * scenes registered but none requested, and SetUpGame builds on it.
 */
#include "content/GameSetup.h"

#include "content/battle/BattleContent.h"
#include "content/effects/EffectContent.h"
#include "content/screens/ScreenContent.h"
#include "content/weapons/WeaponContent.h"
#include "foundation/data/GameData.h"
#include "platform/scene/Scenes.h"

namespace TavroZumbit {
namespace {

/// Every template must be known before the data that names it is read.
void AddTemplates(TemplateLibrary& templates) {
    AddBattleTemplates(templates);
    AddWeaponTemplates(templates);
    AddEffectTemplates(templates);
    AddScreenTemplates(templates);
}

void AddScenes(Scenes& scenes) {
    scenes.Add(StartScene());
    scenes.Add(DashboardScene());
    scenes.Add(GamePlayScene());
}

} // namespace

void PrepareGame(const GameOptions& options) {
    ApplyOptions(options);
    SetUpLayers();
    AddTemplates(Use<TemplateLibrary>());
    Engine::Current().Provide(std::make_shared<GameData>(LoadGameData(options.data)));
    AddScenes(Use<Scenes>());
}

void SetUpGame(const GameOptions& options) {
    PrepareGame(options);
    // The scene is asked for by name, so AddScenes must have run before.
    Use<Scenes>().Load("Start");
}

} // namespace TavroZumbit
