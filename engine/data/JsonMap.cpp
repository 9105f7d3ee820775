/*
 * Connects the readValue overloads for basic types to the lenient converters of Json.h, and
 * collects the members a record does not know. A failed conversion leaves the target untouched,
 * which is how a record keeps its defaults.
 */
#include "engine/data/JsonMap.h"

#include <algorithm>

namespace engine {
namespace {

// Writes `out` only when there is a value; the result tells the caller which case occurred.
template <class T> bool assign(std::optional<T> value, T& out) {
    if (!value) return false;
    out = std::move(*value);
    return true;
}

} // namespace

bool readValue(const Json& v, int& out) {
    return assign(asInt(&v), out);
}
bool readValue(const Json& v, int64_t& out) {
    return assign(asInt64(&v), out);
}
bool readValue(const Json& v, double& out) {
    return assign(asDouble(&v), out);
}
bool readValue(const Json& v, bool& out) {
    return assign(asBool(&v), out);
}

bool readValue(const Json& v, float& out) {
    return assign(asFloat(&v), out);
}

bool readValue(const Json& v, std::string& out) {
    return assign(asText(&v), out);
}

bool readValue(const Json& v, Json& out) {
    out = v;
    return true;
}

// Names are compared exactly, and a `value` that is no object gives an empty object, not null.
Json unknownMembers(const Json& obj, std::initializer_list<std::string_view> known) {
    Json extra = Json::object();
    if (!obj.is_object()) return extra;
    for (const auto& [key, value] : obj.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) extra[key] = value;
    return extra;
}

} // namespace engine
