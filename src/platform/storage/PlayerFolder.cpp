/*
 * Finds, creates and locks the folder for saved games. The lock lasts as long as the object,
 * because it belongs to the descriptor that the destructor closes.
 */
#include "platform/storage/PlayerFolder.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Failure.h"

namespace platform {

std::string PlayerFolder::DefaultPath(std::string_view gameName) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as if it were not set.
    if (data && *data == '/') return fmt::format("{}/{}", data, gameName);
    const char* home = std::getenv("HOME");
    if (!home || !*home) Fail("neither XDG_DATA_HOME nor HOME is set: name a folder for the saved game with --home");
    return fmt::format("{}/.local/share/{}", home, gameName);
}

PlayerFolder::PlayerFolder(std::string folder) : path(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The lock is on the folder itself, so that it needs no file and works where nothing can be written.
    lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // An error in making the folder matters only if it cannot be opened either; then it is the
    // better reason to show.
    if (lock < 0) {
        Fail(fmt::format("{}: cannot keep the saved game here ({}); name another folder with --home", path,
                         error ? error.message() : std::strerror(errno)));
    }
    // Only a lock held elsewhere stops the game. Other errors let it go on without one.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, since a constructor that throws gets no destructor call.
        close(lock);
        Fail(path + ": another game is using this folder; close it, or name another folder with --home");
    }
}

PlayerFolder::~PlayerFolder() {
    close(lock);
}

} // namespace platform
