#pragma once
// Where the files that come with the game are.

#include <string>
#include <string_view>

namespace platform {

/// The folder of the running program, which holds `assets` and `data`.
std::string ProgramFolder();

/// The full path of an asset file such as "models/tavro.glb".
std::string AssetPath(std::string_view file);

} // namespace platform
