#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"

namespace platform {

/// How the work of a fetch ended. What it brought is the RemoteConfig's LastFetchStatus.
enum class FetchTask { Completed, Canceled, Faulted };
enum class FetchStatus { None, Pending, Success, Failure };

/// Texts by key that a server may change without a new version of the game. Every `done` runs in a later frame.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Values values, Action done) = 0;
    /// Always asks the server. What it brings stays aside until it is activated.
    virtual void Fetch(std::function<void(FetchTask)> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// Puts the fetched values in force, for later runs too.
    virtual void Activate(Action done) = 0;
    /// The value in force, else the default, else nothing.
    virtual std::string Text(const std::string& key) const = 0;
};

} // namespace platform
