#include "platform/storage/Json.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Native = nlohmann::ordered_json;

/// Everything that walks a value recurses, so text from outside may not nest as deep as it likes.
constexpr int kDeepestNesting = 64;

bool RefuseDeepNesting(int depth, Native::parse_event_t, Native&) {
    if (depth > kDeepestNesting) throw JsonError("nested too deeply");
    return true;
}

Json FromNative(const Native& native) {
    if (native.is_array()) {
        Json::Array elements;
        for (const Native& element : native) elements.push_back(FromNative(element));
        return {std::move(elements)};
    }
    if (native.is_object()) {
        Json::Object members;
        for (const auto& member : native.items()) members.emplace_back(member.key(), FromNative(member.value()));
        return {std::move(members)};
    }
    if (native.is_string()) return {native.get<std::string>()};
    if (native.is_boolean()) return {native.get<bool>()};
    if (native.is_null()) return {};
    const bool tooLarge = native.is_number_unsigned() && native.get<uint64_t>() > INT64_MAX;
    return native.is_number_float() || tooLarge ? Json{native.get<double>()} : Json{native.get<int64_t>()};
}

struct ToNative {
    Native operator()(const Json::Array& elements) const {
        Native native = Native::array();
        for (const Json& element : elements) native.push_back(std::visit(*this, element.value));
        return native;
    }
    Native operator()(const Json::Object& members) const {
        Native native = Native::object();
        for (const auto& [name, member] : members) native[name] = std::visit(*this, member.value);
        return native;
    }
    Native operator()(const auto& scalar) const { return scalar; }
};

} // namespace

Json Json::Parse(std::string_view text) {
    try {
        return FromNative(Native::parse(text, RefuseDeepNesting));
    } catch (const Native::exception& error) {
        const std::string message = error.what(); // Opens with the library's own tag in brackets.
        throw JsonError(message.substr(message.find("] ") + 2));
    }
}

std::string Json::Dump(int indent) const {
    return std::visit(ToNative{}, value).dump(indent, ' ', false, Native::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    const Object* members = As<Object>();
    if (!members) return nullptr;
    const auto found = std::ranges::find(*members, name, &Object::value_type::first);
    return found == members->end() ? nullptr : &found->second;
}

} // namespace platform
