// Reading JSON into typed content records: a field is read when present and of a fitting kind, otherwise the
// member keeps its default. A record type `R` opts in by declaring `void readJson(const Json&, R&)` beside it
// (found by argument-dependent lookup); code at the end of that function is the record's post-read hook.
#pragma once

#include "engine/data/Json.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Read a number or numeric text; returns whether `out` was set.
bool readValue(const Json& v, int& out);
// Read a number or numeric text; returns whether `out` was set.
bool readValue(const Json& v, int64_t& out);
// Read a number or numeric text; returns whether `out` was set.
bool readValue(const Json& v, float& out);
// Read a number or numeric text; returns whether `out` was set.
bool readValue(const Json& v, double& out);
// Read a boolean, "true"/"false" text or 1/0; returns whether `out` was set.
bool readValue(const Json& v, bool& out);
// Read a string, or a number or boolean as text; returns whether `out` was set.
bool readValue(const Json& v, std::string& out);
// Keep any value as it is; always read.
bool readValue(const Json& v, Json& out);

// A record type with a `readJson(const Json&, T&)` of its own.
template <class T>
concept JsonRecord = requires(const Json& j, T& t) {
    readJson(j, t);
};

// Read an object into a record through its readJson.
template <JsonRecord T> bool readValue(const Json& v, T& out) {
    if (!v.is_object()) return false;
    readJson(v, out);
    return true;
}

// Read an array element by element; an element of the wrong kind stays default-constructed.
template <class T> bool readValue(const Json& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    std::vector<T> items(v.size());
    for (size_t i = 0; i < items.size(); ++i)
        readValue(v[i], items[i]);
    out = std::move(items);
    return true;
}

// Read an optional value: set when present and fitting, none when the member is null.
template <class T> bool readValue(const Json& v, std::optional<T>& out) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    T value{};
    if (!readValue(v, value)) return false;
    out = std::move(value);
    return true;
}

// Read member `name` of `obj` into `out` when present and fitting; returns whether it was read.
template <class T> bool readField(const Json& obj, std::string_view name, T& out) {
    const Json* v = findMember(obj, name);
    return v && readValue(*v, out);
}

// A record read from an object (all defaults when `v` is not one).
template <JsonRecord T> T readRecord(const Json& v) {
    T out{};
    readValue(v, out);
    return out;
}

// The members of `obj` not named in `known`, in their order: a record's extension data.
Json unknownMembers(const Json& obj, std::initializer_list<std::string_view> known);

// One row of a table between enum values and their names.
template <class E> struct EnumName {
    E value;
    std::string_view name;
};

// The name of `value` in `table`, or empty text when it has none.
template <class E> std::string_view enumName(std::span<const EnumName<E>> table, E value) {
    for (const auto& row : table)
        if (row.value == value) return row.name;
    return {};
}

// The value named `name` in `table`, or none.
template <class E> std::optional<E> enumFromName(std::span<const EnumName<E>> table, std::string_view name) {
    for (const auto& row : table)
        if (row.name == name) return row.value;
    return std::nullopt;
}

} // namespace engine
