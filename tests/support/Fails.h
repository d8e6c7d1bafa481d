#pragma once

#include <gmock/gmock.h>

#include "platform/core/Failure.h"

namespace testing {

/// Matches a callable that ends in a Failure whose message holds `text`.
inline auto FailsWith(const std::string& text) {
    return ThrowsMessage<platform::Failure>(HasSubstr(text));
}

} // namespace testing
