#pragma once

#include <string>

namespace platform {

/// 32 random hexadecimal digits, made once and kept in the player's folder. They say nothing about the machine.
std::string UniqueDeviceId();

} // namespace platform
