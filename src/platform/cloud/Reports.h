#pragma once
// What the game tells its makers about itself.

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Texts by name, in order.
using NamedTexts = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const NamedTexts& parameters) = 0;
};

class CrashReports {
public:
    virtual ~CrashReports() = default;

    /// Sets a value that goes with any report of this run.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

} // namespace platform
