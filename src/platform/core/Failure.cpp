/*
 * Throws or prints; the precision bounds the text, since a string_view need not end in a zero.
 */
#include "platform/core/Failure.h"

#include <cstdio>

namespace platform {

void Fail(const std::string& message) {
    throw Failure(message);
}

void Warn(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
}

} // namespace platform
