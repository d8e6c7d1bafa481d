#pragma once

#include <string_view>

namespace TavroZumbit {

/// Every log line of the game passes through here, and this build keeps none of them.
struct LogData {
    static void Log(std::string_view /*msg*/) {}
    static void LogWarning(std::string_view /*msg*/) {}
    static void LogError(std::string_view /*msg*/) {}
};

} // namespace TavroZumbit
