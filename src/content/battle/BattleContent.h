#pragma once
// The play scene and the templates that levels are made of. docs/templates.md lists their names.

#include "foundation/Game.h"
#include "platform/scene/Scenes.h"

namespace TavroZumbit {

/// Names the physics layers and says which of them meet.
void SetUpLayers();

/// Adds all the templates below.
void AddBattleTemplates(TemplateLibrary& library);
void AddPlaceTemplates(TemplateLibrary& library);
void AddHeroTemplates(TemplateLibrary& library);
void AddRobotTemplates(TemplateLibrary& library);
void AddObstacleTemplates(TemplateLibrary& library);
void AddBoosterTemplates(TemplateLibrary& library);
void AddHudTemplates(TemplateLibrary& library);

/// "GamePlay": the level that the saved level number names.
SceneDefinition GamePlayScene();

} // namespace TavroZumbit
