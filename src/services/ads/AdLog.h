#pragma once

#include "platform/ads/AdService.h"

namespace TavroZumbit {

// Both write a line for events of `ad`, which they call by `name`, for as long as `listener` lives.

/// Impression, click, opening and closing.
void LogAdEvents(platform::Ad& ad, const platform::Tracked& listener, const std::string& name);
void LogAdPayments(platform::Ad& ad, const platform::Tracked& listener, const std::string& name);

} // namespace TavroZumbit
