/*
 * Finds assets from the running program's own location, so the working directory does not matter.
 */
#include "platform/core/Paths.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Failure.h"

namespace platform {

std::string ProgramFolder() {
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::string AssetPath(std::string_view file) {
    return ProgramFolder() + "/assets/" + std::string(file);
}

std::vector<std::string> AssetNames(std::string_view folder, std::string_view extension) {
    const std::string root = AssetPath(folder);
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root, error)) {
        // The extension includes its dot: below "models", "a/b.glb" with ".glb" gives "a/b".
        if (file.path().extension() == extension)
            names.push_back(file.path().lexically_relative(root).replace_extension());
    }
    // A folder that cannot be opened skips the loop and is reported here.
    if (error) Fail(root + ": " + error.message());
    // Directories are listed in no fixed order.
    std::ranges::sort(names);
    return names;
}

} // namespace platform
