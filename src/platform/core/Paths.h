#pragma once
// Where the files that come with the game are.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The folder of the running program, which holds `assets` and `data`.
std::string ProgramFolder();

/// The full path of an asset file such as "models/tavro.glb".
std::string AssetPath(std::string_view file);
/// The files in and below a folder of the assets that end in `extension`: their paths from there without it, sorted.
std::vector<std::string> AssetNames(std::string_view folder, std::string_view extension);

} // namespace platform
