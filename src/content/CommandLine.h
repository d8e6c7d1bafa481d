#pragma once

#include <CLI/CLI.hpp>

#include "content/GameOptions.h"

namespace TavroZumbit {

/// The options that the game and its tools have in common.
inline void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.add_option("--home", options.home, "Keep the saved game in this folder")->type_name("DIR");
    app.add_option("--data", options.data, "Read the levels, weapons and settings from this folder")->type_name("DIR");
    app.add_option("--settings", options.settings, "Override single settings with the members of this JSON file")
        ->type_name("FILE");
    app.add_flag("--debug", options.debug, "Add the debug panel, overlay and key");
}

} // namespace TavroZumbit
