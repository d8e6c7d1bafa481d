#pragma once

#include <gmock/gmock.h>

#include "platform/core/Math.h"

namespace glm {

template <int kLength>
void PrintTo(const vec<kLength, float>& v, std::ostream* out) {
    for (int i = 0; i < kLength; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

} // namespace glm

namespace testing {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// Matches a vector or colour that is `expected` but for rounding.
template <class Vector>
auto IsNear(Vector expected) {
    return IsWithin(1e-3f, expected);
}

} // namespace testing
