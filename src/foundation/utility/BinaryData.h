#pragma once

#include <string_view>

namespace TavroZumbit {

/// Numbers from text, which may have white space around it, a sign, a decimal point and an exponent.
/// Text that is not such a number gives 0.
struct BinaryData {
    static float FloatConversion(std::string_view keys);
    static int IntConversion(std::string_view keys);
};

} // namespace TavroZumbit
