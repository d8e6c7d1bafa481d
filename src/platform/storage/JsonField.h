#pragma once

#include "platform/storage/Json.h"

namespace platform {

/// A JSON value with its place in the document, such as `AllEnemies[3].Prefab`.
/// Asking it for the wrong type throws a JsonError that names that place.
class JsonField {
public:
    explicit JsonField(const Json& value, std::string path = {}) : value(&value), path(std::move(path)) {}

    const Json& Value() const { return *value; }
    const std::string& Path() const { return path; }

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const;
    std::vector<JsonField> Elements() const;
    std::vector<std::pair<std::string_view, JsonField>> Members() const;

    [[noreturn]] void Reject(std::string_view problem) const;

private:
    template <class T>
    const T& Expect(std::string_view kind) const;

    const Json* value;
    std::string path;
};

} // namespace platform
