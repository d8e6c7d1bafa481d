#pragma once

#include <functional>
#include <string>

namespace platform {

/// Each is given the permission's name, and any may be left unset.
struct PermissionCallbacks {
    std::function<void(const std::string&)> granted;
    std::function<void(const std::string&)> denied;
    std::function<void(const std::string&)> deniedForGood;
};

/// What the player has allowed the game to do.
class Permissions {
public:
    virtual ~Permissions() = default;

    virtual bool IsGranted(const std::string& name) const = 0;
    virtual void Request(const std::string& name, PermissionCallbacks callbacks) = 0;
};

/// A desktop has none to give.
class NoPermissions final : public Permissions {
public:
    bool IsGranted(const std::string&) const override { return false; }
    void Request(const std::string& name, PermissionCallbacks callbacks) override {
        if (callbacks.denied) callbacks.denied(name);
    }
};

} // namespace platform
