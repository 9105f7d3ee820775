/*
 * Parses JSON text into an ordered document and answers lookups and lenient conversions on it,
 * reporting malformed text and unfitting values through empty results. parseJson bounds the
 * nesting first, then runs the library parser, then brings strings to NFC. Reads take two steps:
 * findPath yields a pointer into the caller's document or nullptr, and the converters accept that
 * nullptr and return an empty optional, which the getters with a fallback replace. Such pointers
 * hold only while the document lives and is not restructured.
 */
#include "engine/data/Json.h"

#include "engine/text/Number.h"
#include "engine/text/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Nesting depth of arrays and objects in the text, stopping early once it passes `limit`. Counted up front
// because the writer and the tree walks recurse.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Whether the text may hold a string that is not NFC: only non-ASCII bytes or \u escapes can make one.
bool mayNeedNfc(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return text.find("\\u") != std::string_view::npos;
}

// Walks the tree depth first, rewriting only strings that are not NFC yet. It recurses once per
// nesting level, which is why parseJson checks the depth before calling it.
void normalizeStrings(Json& v) {
    if (v.is_string()) {
        auto& s = v.get_ref<std::string&>();
        if (!isNfc(s)) s = toNfc(s);
    } else if (v.is_array()) {
        for (Json& e : v)
            normalizeStrings(e);
    } else if (v.is_object()) {
        bool keysNfc = true;
        for (auto& [key, member] : v.items()) {
            keysNfc = keysNfc && isNfc(key);
            normalizeStrings(member);
        }
        // Member names are not changed in place, so an object is rebuilt only when some name needs
        // it. Values were normalized in the loop above and are just moved, and order is kept. If
        // two names become equal in NFC, the later value wins at the place of the first.
        if (keysNfc) return;
        Json renamed = Json::object();
        for (auto& [key, member] : v.items())
            renamed[toNfc(key)] = std::move(member);
        v = std::move(renamed);
    }
}

// Shared by asInt and asInt64: each stored kind is range-checked against `Int` before the cast, so
// a value that does not fit gives none instead of wrapping.
template <class Int> std::optional<Int> integerOf(const Json* v) {
    if (!v) return std::nullopt;
    using Limits = std::numeric_limits<Int>;
    // Must come before the signed case, because is_number_integer is also true for unsigned values
    // and those above the int64_t maximum would turn negative there.
    if (v->is_number_unsigned()) {
        auto u = v->get<uint64_t>();
        if (u > static_cast<uint64_t>(Limits::max())) return std::nullopt;
        return static_cast<Int>(u);
    }
    if (v->is_number_integer()) {
        auto i = v->get<int64_t>();
        if (i < static_cast<int64_t>(Limits::min()) || i > static_cast<int64_t>(Limits::max()))
            return std::nullopt;
        return static_cast<Int>(i);
    }
    // Only whole floats pass: 3.0 gives 3 and 2.5 gives none. For int the exclusive upper bound is
    // 2147483648.0, so 2147483647.0 is still accepted.
    if (v->is_number_float()) {
        double d = v->get<double>();
        // The upper bound is exclusive: max() rounds up to a power of two for the 64-bit type.
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(Limits::min()) ||
            d >= -static_cast<double>(Limits::min()))
            return std::nullopt;
        return static_cast<Int>(d);
    }
    if (v->is_string()) {
        auto parsed = parseInt64(v->get_ref<const std::string&>());
        if (!parsed || *parsed < Limits::min() || *parsed > Limits::max()) return std::nullopt;
        return static_cast<Int>(*parsed);
    }
    return std::nullopt;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    return parseJson(text, JsonParseOptions{});
}

std::optional<Json> parseJson(std::string_view text, const JsonParseOptions& options, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Runs before parsing, so text that is too deep never becomes a tree.
    if (nestingDepth(text, options.maxDepth) > options.maxDepth) return fail("nesting deeper than the limit");
    try {
        Json doc = Json::parse(text.begin(), text.end());
        // Inside the try block, so an exception thrown while normalizing is also reported as a
        // failure. The scan of the text spares plain ASCII documents the tree walk.
        if (options.toNfc && mayNeedNfc(text)) normalizeStrings(doc);
        return doc;
    } catch (const std::exception& e) {
        return fail(e.what());
    } catch (...) {
        return fail("unreadable JSON");
    }
}

std::string toCompactText(const Json& value) {
    try {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (...) {
        return {};
    }
}

const Json* findMember(const Json& value, std::string_view name) {
    if (!value.is_object()) return nullptr;
    auto it = value.find(std::string(name));
    return it == value.end() ? nullptr : &*it;
}

// Consumes one step per round, either an index or a member name. For "a[0].b" it finds `a`, takes
// element 0, skips the dot and finds `b`. A failed member lookup leaves `cur` null, which ends the
// loop.
const Json* findPath(const Json& value, std::string_view path) {
    const Json* cur = &value;
    size_t i = 0;
    while (cur && i < path.size()) {
        if (path[i] == '[') {
            size_t close = path.find(']', i);
            if (close == std::string_view::npos || close == i + 1) return nullptr;
            size_t index = 0;
            auto [end, ec] = std::from_chars(path.data() + i + 1, path.data() + close, index);
            // The digits must fill the brackets completely. "[x]" and "[-1]" fail because an
            // unsigned index takes no sign, "[1x]" leaves a rest, and an index too large for
            // size_t sets an error.
            if (ec != std::errc() || end != path.data() + close) return nullptr;
            if (!cur->is_array() || index >= cur->size()) return nullptr;
            cur = &(*cur)[index];
            i = close + 1;
            continue;
        }
        // After the first step a name must follow a dot, which rejects "grid[0]x".
        if (i > 0) {
            if (path[i] != '.') return nullptr;
            ++i;
        }
        size_t stop = path.find_first_of(".[", i);
        if (stop == std::string_view::npos) stop = path.size();
        // An empty name is malformed; this catches ".data", "data..x" and a trailing dot.
        if (stop == i) return nullptr;
        cur = findMember(*cur, path.substr(i, stop - i));
        i = stop;
    }
    return cur;
}

std::optional<int> asInt(const Json* value) {
    return integerOf<int>(value);
}
std::optional<int64_t> asInt64(const Json* value) {
    return integerOf<int64_t>(value);
}

std::optional<double> asDouble(const Json* value) {
    if (!value) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) return tryParseDouble(value->get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<float> asFloat(const Json* value) {
    auto d = asDouble(value);
    // Written as a negated comparison so that NaN is refused along with values too large for a
    // float, such as 1e300.
    if (!d || !(std::fabs(*d) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<std::string> asText(const Json* value) {
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    // Unsigned is tested before integer for the same reason as in integerOf: 18446744073709551615
    // would otherwise read as "-1".
    if (value->is_number_unsigned()) return std::to_string(value->get<uint64_t>());
    if (value->is_number_integer()) return std::to_string(value->get<int64_t>());
    if (value->is_number_float()) return doubleToText(value->get<double>());
    if (value->is_boolean()) return value->get<bool>() ? "true" : "false";
    return std::nullopt;
}

std::optional<bool> asBool(const Json* value) {
    if (!value) return std::nullopt;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_string()) {
        const auto& s = value->get_ref<const std::string&>();
        if (equalsIgnoreCase(s, "true") || s == "1") return true;
        if (equalsIgnoreCase(s, "false") || s == "0") return false;
        return std::nullopt;
    }
    // Floats are left out, so 1.0 is no truth value although asInt reads it as 1.
    if (value->is_number_integer()) {
        auto i = value->get<int64_t>();
        if (i == 0 || i == 1) return i == 1;
    }
    return std::nullopt;
}

int getInt(const Json& value, std::string_view path, int fallback) {
    return asInt(findPath(value, path)).value_or(fallback);
}

int64_t getInt64(const Json& value, std::string_view path, int64_t fallback) {
    return asInt64(findPath(value, path)).value_or(fallback);
}

double getDouble(const Json& value, std::string_view path, double fallback) {
    return asDouble(findPath(value, path)).value_or(fallback);
}

float getFloat(const Json& value, std::string_view path, float fallback) {
    return asFloat(findPath(value, path)).value_or(fallback);
}

std::string getText(const Json& value, std::string_view path, std::string_view fallback) {
    auto t = asText(findPath(value, path));
    return t ? std::move(*t) : std::string(fallback);
}

std::vector<std::string> getTexts(const Json& value, std::string_view path) {
    std::vector<std::string> out;
    // An unreadable entry still takes its slot, so positions match the array: ["a", null, 3] gives
    // "a", "" and "3".
    if (const Json* list = findPath(value, path); list && list->is_array())
        for (const Json& v : *list)
            out.push_back(asText(&v).value_or(""));
    return out;
}

bool getBool(const Json& value, std::string_view path, bool fallback) {
    return asBool(findPath(value, path)).value_or(fallback);
}

bool hasPath(const Json& value, std::string_view path) {
    return findPath(value, path) != nullptr;
}

bool isNullOrMissing(const Json& value, std::string_view path) {
    const Json* v = findPath(value, path);
    return !v || v->is_null();
}

} // namespace engine
