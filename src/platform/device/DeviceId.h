#pragma once

#include <string>

namespace platform {

/// 32 hexadecimal digits that stay the same on one machine. They are a hash, and do not give away the machine's own id.
std::string UniqueDeviceId();

} // namespace platform
