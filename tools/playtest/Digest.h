#pragma once

#include <string>

namespace playtest {

/// A hash of the simulation's state, in hexadecimal: the clock, the dice, every object's name, flag and pose, and what
/// its labels and images say. The same seed and input give the same digest, drawn or not.
std::string Digest();

} // namespace playtest
