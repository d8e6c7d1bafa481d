#pragma once
// The guns and all that they fire. docs/weapons.md lists the templates' names.

#include "foundation/Game.h"
#include "platform/scene/Template.h"

namespace TavroZumbit {

/// Adds all the templates below.
void AddWeaponTemplates(TemplateLibrary& library);
void AddGunTemplates(TemplateLibrary& library);
void AddBulletTemplates(TemplateLibrary& library);
void AddRocketTemplates(TemplateLibrary& library);
void AddBeamTemplates(TemplateLibrary& library);
void AddEnemyShotTemplates(TemplateLibrary& library);

} // namespace TavroZumbit
