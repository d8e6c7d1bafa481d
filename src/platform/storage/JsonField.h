#pragma once

#include "platform/storage/Json.h"

namespace platform {

/// A place in a JSON document, for messages such as `levels/07.json: AllEnemies[3].Prefab: ...`.
struct JsonPlace {
    std::string file;
    std::string path;

    JsonPlace operator/(std::string_view member) const;
    JsonPlace operator[](size_t index) const;

    /// Throws a JsonError that names this place.
    [[noreturn]] void Reject(std::string_view problem) const;
    void Require(bool holds, std::string_view problem) const {
        if (!holds) Reject(problem);
    }
};

struct JsonMember;

/// A value of a document, with its place. Asking it for the wrong type throws a JsonError that names the place.
class JsonField {
public:
    explicit JsonField(const Json& value, JsonPlace place = {}) : value(&value), place(std::move(place)) {}

    const Json& Value() const { return *value; }
    const JsonPlace& Place() const { return place; }

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const;
    std::vector<JsonField> Elements() const;
    std::vector<JsonMember> Members() const;

    [[noreturn]] void Reject(std::string_view problem) const { place.Reject(problem); }

private:
    template <class T>
    const T& Expect(std::string_view kind) const;
    double Number() const;

    const Json* value;
    JsonPlace place;
};

struct JsonMember {
    std::string_view name;
    JsonField value;
};

/// A parsed file. One that cannot be read or parsed is a Failure that names it.
class JsonFile {
public:
    explicit JsonFile(std::string path);

    /// Good for as long as the file is.
    JsonField Root() const { return JsonField(document, {path}); }

private:
    std::string path;
    Json document;
};

} // namespace platform
