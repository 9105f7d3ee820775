// JSON documents: non-throwing parse, compact writing and lenient reads by member name or path.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A JSON value that keeps the order of object members as read or inserted.
using Json = nlohmann::ordered_json;

// How text is read into a document.
struct JsonParseOptions {
    // Bring every string (member names included) to Unicode normal form C.
    bool toNfc = true;
    // Deepest nesting of arrays and objects accepted.
    int maxDepth = 256;
};

// The document written in `text`, or none when it is not JSON (never throws); strings come out in NFC.
std::optional<Json> parseJson(std::string_view text);
// As parseJson with explicit options; when it fails and `error` is given, it receives the reason.
std::optional<Json> parseJson(std::string_view text, const JsonParseOptions& options,
                              std::string* error = nullptr);

// Compact text without blanks ({"list":[3,4]}); malformed UTF-8 in strings is written as U+FFFD.
std::string toCompactText(const Json& value);

// Member `name` of an object, or nullptr when `value` is not an object or has no such member (a member that
// is null is found, as a null value).
const Json* findMember(const Json& value, std::string_view name);
// The value at `path` ("data.image_unlock", "ad_creatives[0].ad_creative_info.title", "[2]"), or nullptr
// when any step is missing or the path is malformed; the empty path is `value` itself.
const Json* findPath(const Json& value, std::string_view path);

// Integer of a number (an integral one) or of numeric text ("1", " -3 "); none otherwise or out of range.
std::optional<int> asInt(const Json* value);
// As asInt, for 64-bit values.
std::optional<int64_t> asInt64(const Json* value);
// Double of a number or of numeric text ("1.5"); none otherwise.
std::optional<double> asDouble(const Json* value);
// Float of a number or numeric text within the float range; none otherwise.
std::optional<float> asFloat(const Json* value);
// Text of a string, a number (ids sent as 123 read as "123") or a boolean ("true"/"false"); none for
// null, arrays, objects and missing values.
std::optional<std::string> asText(const Json* value);
// Truth of a boolean, of the text "true"/"false" in any case, "1"/"0", or the numbers 1/0; none otherwise.
std::optional<bool> asBool(const Json* value);

// Integer at `path`, or `fallback`.
int getInt(const Json& value, std::string_view path, int fallback = 0);
// 64-bit integer at `path`, or `fallback`.
int64_t getInt64(const Json& value, std::string_view path, int64_t fallback = 0);
// Double at `path`, or `fallback`.
double getDouble(const Json& value, std::string_view path, double fallback = 0);
// Float at `path`, or `fallback`.
float getFloat(const Json& value, std::string_view path, float fallback = 0);
// Text at `path`, or `fallback`.
std::string getText(const Json& value, std::string_view path, std::string_view fallback = {});
// Texts of the array at `path`, in order (an entry asText cannot read gives ""); empty when it is no array.
std::vector<std::string> getTexts(const Json& value, std::string_view path);
// Truth at `path`, or `fallback`.
bool getBool(const Json& value, std::string_view path, bool fallback = false);
// Whether `path` leads to a value (null included).
bool hasPath(const Json& value, std::string_view path);
// Whether `path` leads to nothing or to null.
bool isNullOrMissing(const Json& value, std::string_view path);

} // namespace engine
