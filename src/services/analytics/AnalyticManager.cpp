/*
 * Writes each event to the log and then passes it to the analytics service with up to two named
 * text parameters. The overloads differ only in how many parameters they pack, and all of them
 * send through one switch.
 */
#include "services/analytics/AnalyticManager.h"

#include "foundation/utility/LogData.h"
#include "platform/cloud/Reports.h"

namespace TavroZumbit {
namespace {

// Event "Level" with name "Number" and value "5" gives "Analytic ==> Level ==>  Number =  5".
std::string LogLine(const std::string& event, const std::string& name, const std::string& value) {
    return "Analytic ==> " + event + " ==>  " + name + " =  " + value;
}

void Send(const std::string& event, const NamedTexts& parameters) {
    // The switch stops only the sending; the callers have logged the event by then.
    if (!AnalyticManager::IsAnalyticOff) Use<Analytics>().LogEvent(event, parameters);
}

} // namespace

void AnalyticManager::AnalyticEvent(const std::string& EventName) {
    LogData::LogWarning(EventName);
    Send(EventName, {});
}

void AnalyticManager::AnalyticEvent(const std::string& EventName, const std::string& ParameterName,
                                    const std::string& ParameterValue) {
    LogData::LogWarning(LogLine(EventName, ParameterName, ParameterValue));
    Send(EventName, {{ParameterName, ParameterValue}});
}

void AnalyticManager::AnalyticEvent(const std::string& EventName, const std::string& Parameter1_Name,
                                    const std::string& Parameter2_Name, const std::string& Parameter1_Value,
                                    const std::string& Parameter2_Value) {
    LogData::LogWarning(LogLine(EventName, Parameter1_Name, Parameter1_Value) + "  ** " + Parameter2_Name + " =  " +
                        Parameter2_Value);
    // Each name is paired with its value here. All five arguments are strings, so a call that
    // alternates names and values would compile and send wrong pairs.
    Send(EventName, {{Parameter1_Name, Parameter1_Value}, {Parameter2_Name, Parameter2_Value}});
}

} // namespace TavroZumbit
