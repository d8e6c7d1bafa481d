#pragma once

#include <string>

namespace platform {

/// A new, empty folder among the system's temporary files, removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace platform
