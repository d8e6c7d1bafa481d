#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Paths.h"

namespace TavroZumbit {

/// What a run is started with. The run's are `Use<GameOptions>()`.
struct GameOptions {
    std::string home; ///< The player's folder; the usual one when empty.
    std::string data = platform::ProgramFolder() + "/data";
    std::string settings; ///< A file whose members override those of the data's settings.json.
    uint64_t seed = 1;
    bool debug = false; ///< Adds the debug panel, overlay and key.
    /// Lets the run use the internet and open links. Otherwise it speaks only to servers on this machine.
    bool reachesOutside = false;
};

/// Gives the current engine the options themselves, its dice, the settings, the player's folder, the saved state and
/// the outside services. That is all that the game's classes need; SetUpGame adds the content.
void ApplyOptions(const GameOptions& options);

} // namespace TavroZumbit
