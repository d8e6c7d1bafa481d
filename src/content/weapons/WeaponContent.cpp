/*
 * Registers the weapon content by passing one library through five group functions in turn.
 */
#include "content/weapons/WeaponContent.h"

namespace TavroZumbit {

void AddWeaponTemplates(TemplateLibrary& library) {
    AddGunTemplates(library);
    AddBulletTemplates(library);
    AddRocketTemplates(library);
    AddBeamTemplates(library);
    AddEnemyShotTemplates(library);
}

} // namespace TavroZumbit
