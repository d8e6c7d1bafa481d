#pragma once

#include "foundation/Game.h"
#include "platform/scene/Template.h"

namespace TavroZumbit {

/// Adds the "Effects/" templates: deaths, breakages, the glow of a booster and the skid mark.
void AddEffectTemplates(TemplateLibrary& library);

} // namespace TavroZumbit
