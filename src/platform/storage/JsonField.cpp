/*
 * Reads typed values out of a parsed document and keeps each one's place for error messages.
 * Elements and Members hand out fields whose places extend their parent's, so a Reject deep inside
 * names the full path. Fields point into the document, which must outlive them.
 */
#include "platform/storage/JsonField.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "platform/storage/Files.h"

namespace platform {

// `AllEnemies[3]` and `Prefab` give `AllEnemies[3].Prefab`; at the root there is no leading dot.
JsonPlace JsonPlace::operator/(std::string_view member) const {
    return {file, path + (path.empty() ? "" : ".") + std::string(member)};
}

JsonPlace JsonPlace::operator[](size_t index) const {
    return {file, path + '[' + std::to_string(index) + ']'};
}

void JsonPlace::Reject(std::string_view problem) const {
    std::string message;
    if (!file.empty()) message += file + ": ";
    if (!path.empty()) message += path + ": ";
    throw JsonError(message.append(problem));
}

template <class T>
const T& JsonField::Expect(std::string_view kind) const {
    const T* held = value->As<T>();
    if (!held) Reject(std::string("must be ").append(kind));
    return *held;
}

// The parser holds whole numbers and fractions as different types, so both are tried.
double JsonField::Number() const {
    const int64_t* whole = value->As<int64_t>();
    return whole ? double(*whole) : Expect<double>("a number");
}

bool JsonField::Bool() const {
    return Expect<bool>("true or false");
}

// Takes 3.0 as 3 and rejects 2.5. The range is checked before the cast, which would be undefined
// for a value that does not fit.
int JsonField::Int() const {
    const double number = Number();
    place.Require(number == std::trunc(number), "must be a whole number");
    place.Require(number >= INT_MIN && number <= INT_MAX, "is out of range");
    return int(number);
}

float JsonField::Float() const {
    const double number = Number();
    place.Require(std::abs(number) <= FLT_MAX, "is out of range");
    return float(number);
}

const std::string& JsonField::Text() const {
    return Expect<std::string>("a text");
}

std::vector<JsonField> JsonField::Elements() const {
    std::vector<JsonField> fields;
    // The size before the new field is added is that element's index.
    for (const Json& element : Expect<Json::Array>("a list")) fields.emplace_back(element, place[fields.size()]);
    return fields;
}

std::vector<JsonMember> JsonField::Members() const {
    std::vector<JsonMember> members;
    for (const auto& [name, member] : Expect<Json::Object>("an object")) {
        members.push_back({name, JsonField(member, place / name)});
    }
    return members;
}

JsonFile::JsonFile(std::string filePath) : path(std::move(filePath)) {
    try {
        document = Json::Parse(ReadFile(path));
    } catch (const JsonError& error) {
        // The parser knows only line and column, so the file's name is added here. A failure to
        // read already has it and passes through.
        JsonPlace{path}.Reject(error.what());
    }
}

} // namespace platform
