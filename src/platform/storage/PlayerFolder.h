#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The folder that holds everything the game writes. One game at a time may use it.
class PlayerFolder {
public:
    /// Where a game of that name keeps its files: under $XDG_DATA_HOME, or else ~/.local/share.
    static std::string DefaultPath(std::string_view gameName);

    /// Makes the folder if need be, and locks it. It is a Failure when another game holds it.
    explicit PlayerFolder(std::string path);
    ~PlayerFolder();
    PlayerFolder(const PlayerFolder&) = delete;
    PlayerFolder& operator=(const PlayerFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string File(std::string_view name) const { return path + "/" + std::string(name); }

private:
    std::string path;
    int lock = -1; ///< The system lets go of it however the process ends.
};

} // namespace platform
