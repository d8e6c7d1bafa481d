#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Failure.h"

namespace platform {

/// Text that is not JSON, or JSON that is not what its reader needs.
class JsonError : public Failure {
public:
    using Failure::Failure;
};

/// A JSON value. An object keeps its members in order.
struct Json {
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// Throws a JsonError that gives the line and column.
    static Json Parse(std::string_view text);
    /// Without any white space, unless `indent` is given.
    std::string Dump(int indent = -1) const;

    /// The value if it is a `T`, else null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }

    /// Null when this is not an object with such a member.
    const Json* Find(std::string_view name) const;

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value;
};

} // namespace platform
