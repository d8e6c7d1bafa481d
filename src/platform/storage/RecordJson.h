#pragma once
// Records to and from JSON. A record is a struct described with BOOST_DESCRIBE_STRUCT, whose fields are truth values,
// ints, floats, texts, described enumerations (by member name), lists and other records.

#include <optional>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/core/EnumName.h"
#include "platform/storage/JsonField.h"

namespace platform {

/// Calls `visit(name, field)` for each field in the order declared, those of a base first.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
    namespace describe = boost::describe;
    using Fields =
        describe::describe_members<std::remove_const_t<Record>, describe::mod_public | describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

/// A dialect says how JSON is read. This one is for text from outside: it passes over members it does not know.
/// Another may add `void Read(const JsonField&, T&)` for each type that it reads in its own way.
struct LenientJson {
    static constexpr bool kRefusesUnknownMembers = false;
};

/// For files written by hand, where an unknown member is a typing error.
struct StrictJson {
    static constexpr bool kRefusesUnknownMembers = true;
};

template <class T, class Dialect>
void ReadJson(const JsonField& json, T& value, Dialect&& dialect);

/// Reads one member of an object into the record's field of that name.
template <class Record, class Dialect>
void ReadMember(const JsonMember& member, Record& record, Dialect& dialect) {
    bool known = false;
    ForEachField(record, [&](std::string_view name, auto& field) {
        if (name != member.name) return;
        known = true;
        ReadJson(member.value, field, dialect);
    });
    if (!known && Dialect::kRefusesUnknownMembers) member.value.Reject("there is no such field");
}

template <class Enum>
Enum ReadEnum(const JsonField& json) {
    std::string choices;
    for (const auto& member : kEnumMembers<Enum>) {
        if (member.name == json.Text()) return member.value;
        choices.append(choices.empty() ? "" : ", ").append(member.name);
    }
    json.Reject('"' + json.Text() + "\" is not one of " + choices);
}

/// Fields that the JSON leaves out keep their values. Throws a JsonError that names the field at fault.
template <class T, class Dialect>
void ReadJson(const JsonField& json, T& value, Dialect&& dialect) {
    if constexpr (requires { dialect.Read(json, value); }) {
        dialect.Read(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.Bool();
    } else if constexpr (std::is_same_v<T, int>) {
        value = json.Int();
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.Float();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.Text();
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(json);
    } else if constexpr (kIsList<T>) {
        value.clear();
        for (const JsonField& element : json.Elements()) ReadJson(element, value.emplace_back(), dialect);
    } else {
        for (const JsonMember& member : json.Members()) ReadMember(member, value, dialect);
    }
}

/// Reads text from outside, leniently. When it is not a `T`, the result is empty and `problem` says why.
template <class T>
std::optional<T> FromJsonText(std::string_view text, std::string* problem = nullptr) {
    try {
        T value{};
        ReadJson(JsonField(Json::Parse(text)), value, LenientJson{});
        return value;
    } catch (const JsonError& error) {
        if (problem) *problem = error.what();
        return std::nullopt;
    }
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return {value};
    } else if constexpr (std::is_same_v<T, int>) {
        return {int64_t{value}};
    } else if constexpr (std::is_same_v<T, float>) {
        return {double{value}};
    } else if constexpr (std::is_enum_v<T>) {
        return {std::string(EnumName(value))};
    } else if constexpr (kIsList<T>) {
        Json::Array elements;
        for (const auto& element : value) elements.push_back(ToJson(element));
        return {std::move(elements)};
    } else {
        Json::Object members;
        ForEachField(value, [&](const char* name, const auto& field) { members.emplace_back(name, ToJson(field)); });
        return {std::move(members)};
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

} // namespace platform
