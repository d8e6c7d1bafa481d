#pragma once

#include "foundation/Game.h"
#include "platform/scene/PerRun.h"

namespace TavroZumbit {

/// The one gate through which events reach the analytics service.
class AnalyticManager final : public Component {
public:
    static inline PerRun<bool> IsAnalyticOff;

    static void AnalyticEvent(const std::string& EventName);
    static void AnalyticEvent(const std::string& EventName, const std::string& ParameterName,
                              const std::string& ParameterValue);
    /// Both names come first, then both values.
    static void AnalyticEvent(const std::string& EventName, const std::string& Parameter1_Name,
                              const std::string& Parameter2_Name, const std::string& Parameter1_Value,
                              const std::string& Parameter2_Value);
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the parameter keeps its given name.
    static void SetAnalyticControllEnable(bool _IsAnalyticOff) { IsAnalyticOff = _IsAnalyticOff; }
};

} // namespace TavroZumbit
