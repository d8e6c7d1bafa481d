#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class OperatingSystem { Desktop, Android, IOS };

/// The machine that the game runs on. The run is handed one.
class Device {
public:
    virtual ~Device() = default;

    virtual OperatingSystem System() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual void KeepScreenAwake() = 0;
    /// Hands memory that is no longer used back to the system.
    virtual void CollectGarbage() = 0;
    /// Opens a web or mail address in the player's own program. Any other kind of address is refused.
    virtual void OpenLink(std::string_view address) = 0;
};

} // namespace platform
