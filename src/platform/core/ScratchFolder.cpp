/*
 * Owns a folder on disk: the constructor makes it, and the destructor deletes it without throwing.
 */
#include "platform/core/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Failure.h"

namespace platform {

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "tavro-XXXXXX") {
    // mkdtemp writes the final name over the six X's in place.
    if (!mkdtemp(path.data())) Fail("cannot make " + path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace platform
