#pragma once
// The start scene, the dashboard, and the templates that the screens are made of.

#include "foundation/Game.h"
#include "platform/scene/Scenes.h"

namespace TavroZumbit {

void AddScreenTemplates(TemplateLibrary& library);

/// "Start": the start-up screen, and every manager that lives for the whole run.
SceneDefinition StartScene();
/// "Dashboard": the store, home and upgrade pages.
SceneDefinition DashboardScene();

/// The start scene's screens and their managers, without the start-up itself.
void AddRunLongScreens(SceneObject& scene);
/// The car choice, for the play scene.
void AddCarChoice(SceneObject& scene);

} // namespace TavroZumbit
