/*
 * Subscribes log lines to an ad's events, with the listener passed along to bound each
 * subscription's life.
 */
#include "services/ads/AdLog.h"

#include <fmt/format.h>

#include "foundation/Game.h"
#include "foundation/utility/LogData.h"

namespace TavroZumbit {

void LogAdEvents(Ad& ad, const Tracked& listener, const std::string& name) {
    const auto log = [&](Event<>& event, const char* what) {
        // The full line is built now and kept by the handler, which therefore needs neither `name`
        // nor `what` after this call returns.
        event.Add(listener, [line = name + what] { LogData::Log(line); });
    };
    log(ad.onImpression, " recorded an impression.");
    log(ad.onClicked, " was clicked.");
    log(ad.onOpened, " full screen content opened.");
    log(ad.onClosed, " full screen content closed.");
}

void LogAdPayments(Ad& ad, const Tracked& listener, const std::string& name) {
    ad.onPaid.Add(listener, [name](const AdValue& value) {
        // Micros are millionths, so 1.5 units are logged as 1500000.
        LogData::Log(name + fmt::format(" paid {0} {1}.", value.micros, value.currencyCode));
    });
}

} // namespace TavroZumbit
