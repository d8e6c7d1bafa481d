#pragma once

#include <string>
#include <string_view>

namespace platform {

/// `text` as it may stand in the query of an address.
std::string PercentEncoded(std::string_view text);

/// Whether `address` is an http, https or mailto address without blanks or control characters.
bool IsWebOrMailLink(std::string_view address);

} // namespace platform
