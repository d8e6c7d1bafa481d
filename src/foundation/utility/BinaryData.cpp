/*
 * Turns text into a float or an int through one shared template, which logs text that does not
 * parse and returns 0, so the result alone cannot tell bad text from a real zero.
 */
#include "foundation/utility/BinaryData.h"

#include <string>

#include "foundation/utility/LogData.h"
#include "foundation/utility/ParseNumber.h"

namespace TavroZumbit {
namespace {

template <class T>
T Convert(std::string_view text) {
    const std::optional<T> number = ParseNumber<T>(text);
    if (!number) LogData::Log("string is not able to convert with these values : " + std::string(text));
    return number.value_or(0);
}

} // namespace

float BinaryData::FloatConversion(std::string_view keys) {
    return Convert<float>(keys);
}
int BinaryData::IntConversion(std::string_view keys) {
    return Convert<int>(keys);
}

} // namespace TavroZumbit
