#pragma once

#include <chrono>
#include <vector>

#include "platform/device/Device.h"

namespace platform {

/// A Linux machine, with its real figures.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(std::string appVersion) : appVersion(std::move(appVersion)) {}

    OperatingSystem System() const override { return OperatingSystem::Desktop; }
    std::string AppVersion() const override { return appVersion; }
    void KeepScreenAwake() override;
    void CollectGarbage() override;
    void OpenLink(std::string_view address) override;
    Reachability Network() override;
    MemoryUse Memory() const override;
    int64_t SystemMemoryMB() const override;
    int64_t FreeStorageBytes() const override;

private:
    /// Hands an address that has passed the check to the desktop.
    virtual void Launch(const std::string& address);

    std::string appVersion;
    Reachability network = Reachability::None;
    std::chrono::steady_clock::time_point nextNetworkLook;
};

/// The same machine for a run that nobody sits at. It starts no other program, and its network is whatever it is told,
/// so that the run does not depend on where it takes place.
class UnattendedDevice : public DesktopDevice {
public:
    using DesktopDevice::DesktopDevice;

    Reachability Network() override { return reportedNetwork; }

    Reachability reportedNetwork = Reachability::LocalNetwork;
    std::vector<std::string> openedLinks;

private:
    void Launch(const std::string& address) override { openedLinks.push_back(address); }
};

} // namespace platform
