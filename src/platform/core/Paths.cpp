#include "platform/core/Paths.h"

#include <filesystem>

namespace platform {

std::string ProgramFolder() {
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::string AssetPath(std::string_view file) {
    return ProgramFolder() + "/assets/" + std::string(file);
}

} // namespace platform
