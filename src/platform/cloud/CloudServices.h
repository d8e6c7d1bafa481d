#pragma once

#include <functional>
#include <string>

#include "platform/core/EnumName.h"
#include "platform/scene/Dispatcher.h"

namespace platform {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Disabled, NeedsUpdate, Missing);

/// The game as the cloud services know it.
struct CloudApp {
    std::string name;
};

/// What the remote configuration, push messages and reports all stand on.
class CloudServices {
public:
    virtual ~CloudServices() = default;

    /// Finds out whether the services can run here, mending what can be mended.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual CloudApp DefaultApp() const = 0;
};

/// The services that are built into the game, and so depend on nothing.
class BuiltInCloudServices final : public CloudServices {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        Use<Dispatcher>().Post([done] { done(DependencyStatus::Available); });
    }
    CloudApp DefaultApp() const override { return {"built-in"}; }
};

} // namespace platform
