#pragma once

#include <string>
#include <string_view>

namespace platform {

/// `text` as it may stand in the query of an address.
std::string PercentEncoded(std::string_view text);

} // namespace platform
