#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/ScratchFolder.h"

namespace testing {

/// A scratch folder to write a test's files in.
class TemporaryFolder : public platform::ScratchFolder {
public:
    std::string File(const std::string& name) const { return Path() + "/" + name; }

    /// Writes a file, making the folders above it, and gives its path.
    std::string Write(const std::string& name, std::string_view bytes) const {
        std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
        std::ofstream(File(name), std::ios::binary) << bytes;
        return File(name);
    }
};

} // namespace testing
