/*
 * Reads and replaces whole files through POSIX calls. ReplaceFile writes and syncs a neighbour
 * file, gives the old one its second name if asked, and then renames the new one into place.
 * OpenFile closes the descriptor on every way out, failures included.
 */
#include "platform/storage/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Failure.h"

namespace platform {
namespace {

constexpr size_t kReadChunkBytes = 1 << 16;

[[noreturn]] void FailOn(const std::string& path) {
    Fail(path + ": " + std::strerror(errno));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) FailOn(path);
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

void WriteAndSync(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // One write may take only part: if 5000 of 8000 bytes go, the next turn offers the other 3000.
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0) FailOn(path);
        bytes.remove_prefix(size_t(written));
    }
    if (fsync(file.descriptor) != 0) FailOn(path);
}

/// Gives the file a second name, which costs no writing; a copy serves where the file system has no links.
void KeepAs(const std::string& path, const std::string& otherPath) {
    // link refuses a name that exists, so the old one goes first; it does not matter if there was
    // none.
    unlink(otherPath.c_str());
    if (link(path.c_str(), otherPath.c_str()) != 0) ReplaceFile(otherPath, ReadFile(path));
}

} // namespace

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string ReadFile(const std::string& path, size_t limit) {
    const OpenFile file(path, O_RDONLY);
    std::string bytes;
    char chunk[kReadChunkBytes];
    // With a limit of 100000 the reads ask for 65536, then 34464, then 0 bytes, and a read of 0
    // ends the loop just as the end of the file does.
    while (const ssize_t count = read(file.descriptor, chunk, std::min(sizeof chunk, limit - bytes.size()))) {
        if (count < 0) FailOn(path);
        bytes.append(chunk, size_t(count));
    }
    return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes, const std::string& previousPath) {
    const std::string aside = path + ".new";
    WriteAndSync(aside, bytes);
    if (!previousPath.empty() && FileExists(path)) KeepAs(path, previousPath);
    if (rename(aside.c_str(), path.c_str()) != 0) FailOn(path);
    // Syncs the folder, since the rename is a change to it and not to the file. The path is made
    // absolute because a bare file name has no parent.
    fsync(OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).descriptor);
}

} // namespace platform
