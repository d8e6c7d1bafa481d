#pragma once
// How the program reports trouble: a Failure ends the run, a warning lets it go on.

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Something the game cannot go on from. Its text says what is wrong and where; `main` prints it and exits with 1.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& message);

/// Writes one line to the platform's log, which is the standard error stream.
void Warn(std::string_view message);

/// The unqualified name of `T`, for messages. `T` may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

} // namespace platform
