#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Failure.h"

namespace platform {

class AndroidObject;
/// The object on the other side is released with its last handle.
using AndroidHandle = std::shared_ptr<AndroidObject>;
using AndroidValue = std::variant<std::monostate, int64_t, std::string, AndroidHandle>;

/// An object or class of the Android system. Whatever goes wrong over there is a Failure here.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    template <class Result = std::monostate>
    Result Call(std::string_view method, const std::vector<AndroidValue>& arguments = {}) {
        return Expect<Result>(Invoke(method, arguments), method);
    }
    template <class Result>
    Result Get(std::string_view field) {
        return Expect<Result>(Read(field), field);
    }

private:
    virtual AndroidValue Invoke(std::string_view method, const std::vector<AndroidValue>& arguments) = 0;
    virtual AndroidValue Read(std::string_view field) = 0;

    template <class Result>
    static Result Expect(const AndroidValue& value, std::string_view member) {
        if (!std::holds_alternative<Result>(value)) Fail(std::string(member) + " gave another kind of value");
        return std::get<Result>(value);
    }
};

/// The way to Android's classes. A run has one only where Device::System() is Android.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    virtual AndroidHandle CurrentActivity() = 0;
    virtual AndroidHandle Class(std::string_view name) = 0;
    virtual AndroidHandle New(std::string_view className, const std::vector<AndroidValue>& arguments) = 0;
};

} // namespace platform
