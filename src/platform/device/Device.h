#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

constexpr int64_t kBytesPerMB = 1'048'576;

enum class OperatingSystem { Desktop, Android, IOS };

/// The kind of network that the device is on. It does not say whether any server answers.
enum class Reachability { None, MobileData, LocalNetwork };

/// In bytes.
struct MemoryUse {
    int64_t heap = 0;      ///< In use on the heap of small objects.
    int64_t allocated = 0; ///< In use altogether.
    int64_t reserved = 0;  ///< Taken from the system, in use or not.

    int64_t Unused() const { return reserved - allocated; }
};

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

    /// Cheap enough to ask every frame.
    virtual Reachability Network() = 0;
    virtual MemoryUse Memory() const = 0;
    virtual int64_t SystemMemoryMB() const = 0;
    /// Where the player's files are. It is a Failure when the system will not say.
    virtual int64_t FreeStorageBytes() const = 0;
};

} // namespace platform
