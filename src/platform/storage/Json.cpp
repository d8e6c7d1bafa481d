#include "platform/storage/Json.h"

#include <map>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Native = nlohmann::ordered_json;

/// Everything that walks a value recurses, so text from outside may not nest as deep as it likes.
constexpr size_t kDeepestNesting = 64;

/// Builds a value from the parser's events. The library's own builder takes time in the square of a list's or an
/// object's length, with which a server could hold up the game for many seconds.
class Builder final : public nlohmann::json_sax<Native> {
public:
    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put({value}); }
    bool number_integer(int64_t value) override { return Put({value}); }
    bool number_unsigned(uint64_t value) override {
        return Put(value > INT64_MAX ? Json{double(value)} : Json{int64_t(value)});
    }
    bool number_float(double value, const std::string&) override { return Put({value}); }
    bool string(std::string& value) override { return Put({std::move(value)}); }
    bool binary(binary_t&) override { return false; }

    bool start_array(size_t) override { return Open({Json::Array{}}); }
    bool start_object(size_t) override { return Open({Json::Object{}}); }
    bool end_array() override { return Close(); }
    bool end_object() override { return Close(); }

    /// A name given twice keeps its first place and its last value.
    bool key(std::string& name) override {
        Container& object = open.back();
        auto& members = std::get<Json::Object>(object.json.value);
        const auto [entry, isNew] = object.indexOfName.emplace(name, members.size());
        if (isNew) members.emplace_back(std::move(name), Json{});
        object.nextMember = entry->second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const Native::exception& error) override {
        const std::string message = error.what(); // Opens with the library's own tag in brackets.
        throw JsonError(message.substr(message.find("] ") + 2));
    }

    Json result;

private:
    struct Container {
        Json json;
        std::map<std::string, size_t> indexOfName;
        size_t nextMember = 0;
    };

    bool Put(Json json) {
        if (open.empty()) {
            result = std::move(json);
        } else if (auto* elements = std::get_if<Json::Array>(&open.back().json.value)) {
            elements->push_back(std::move(json));
        } else {
            std::get<Json::Object>(open.back().json.value)[open.back().nextMember].second = std::move(json);
        }
        return true;
    }

    bool Open(Json empty) {
        if (open.size() == kDeepestNesting) throw JsonError("nested too deeply");
        open.emplace_back().json = std::move(empty);
        return true;
    }

    bool Close() {
        Json finished = std::move(open.back().json);
        open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Container> open;
};

struct ToNative {
    Native operator()(const Json::Array& elements) const {
        Native native = Native::array();
        for (const Json& element : elements) native.push_back(std::visit(*this, element.value));
        return native;
    }
    Native operator()(const Json::Object& members) const {
        Native::object_t native; // Appended to as a list, since inserting by name searches all that came before.
        native.reserve(members.size());
        for (const auto& [name, member] : members) native.emplace_back(name, std::visit(*this, member.value));
        return native;
    }
    Native operator()(const auto& scalar) const { return scalar; }
};

} // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    Native::sax_parse(text, &builder);
    return std::move(builder.result);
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
