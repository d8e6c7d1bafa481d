#pragma once
// Loading ahead of need. It goes by what is in the assets, so a new file needs no entry here.

#include <vector>

#include "platform/core/Event.h"

namespace TavroZumbit {

/// Has every sprite rasterised in the background, so that no screen stalls when it first opens.
void PreloadSprites();

/// Steps for behind the loading cover, after which a fight finds every model, sound, sprite and glyph ready.
std::vector<platform::Action> FightPreparations();

} // namespace TavroZumbit
