/*
 * Masks the values of named members, either in a parsed document or directly in text. The text
 * path scans for quoted literals followed by a colon, compares the decoded name and replaces the
 * value's span, so it also works on replies that do not parse. The document path copies the tree
 * and walks it recursively. The log-line function parses first and uses the document path only for
 * an object; otherwise it writes just the size and content type.
 */
#include "engine/data/Redact.h"

#include <algorithm>

namespace engine {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool sameAsciiCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool isRedacted(std::string_view name, const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return sameAsciiCase(n, name); });
}

// Index just past the string literal that opens at `i` (the end of the text when it is not closed).
size_t skipString(std::string_view t, size_t i) {
    // The pre-increment steps over the opening quote; a backslash skips the character after it, so
    // an escaped quote does not close the literal.
    for (++i; i < t.size(); ++i) {
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '"')
            return i + 1;
    }
    return t.size();
}

size_t skipBlanks(std::string_view t, size_t i) {
    while (i < t.size() && isBlank(t[i]))
        ++i;
    return i;
}

// Index just past the value that starts at `i`: a string, a bracketed array or object, or a bare token.
size_t skipValue(std::string_view t, size_t i) {
    if (i >= t.size()) return i;
    if (t[i] == '"') return skipString(t, i);
    if (t[i] == '{' || t[i] == '[') {
        // Braces and brackets share one depth count, and strings are skipped whole so that a
        // bracket inside quotes does not change it.
        int depth = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == '"') {
                i = skipString(t, i);
                continue;
            }
            ++i;
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return i;
        }
        return i;
    }
    while (i < t.size() && !isBlank(t[i]) && t[i] != ',' && t[i] != '}' && t[i] != ']')
        ++i;
    return i;
}

// The name a key literal spells, escapes resolved when they can be.
std::string keyName(std::string_view literal) {
    if (literal.size() < 2 || literal.back() != '"') return std::string(literal.substr(1));
    std::string_view inner = literal.substr(1, literal.size() - 2);
    if (inner.find('\\') == std::string_view::npos) return std::string(inner);
    try {
        return Json::parse(literal).get<std::string>();
    } catch (...) {
        return std::string(inner);
    }
}

void redactInPlace(Json& v, const std::vector<std::string>& names) {
    if (v.is_array()) {
        for (Json& e : v)
            redactInPlace(e, names);
    } else if (v.is_object()) {
        for (auto& [key, member] : v.items()) {
            // A match replaces the whole value, even an object or array, so there is nothing
            // beneath it left to visit.
            if (isRedacted(key, names))
                member = std::string(kRedactedMark);
            else
                redactInPlace(member, names);
        }
    }
}

} // namespace

const std::vector<std::string>& defaultRedactedMembers() {
    static const std::vector<std::string> names{"secretKey", "password", "phone",
                                                "email",     "token",    "access_token"};
    return names;
}

Json redactJson(const Json& value, const std::vector<std::string>& names) {
    Json copy = value;
    redactInPlace(copy, names);
    return copy;
}

std::string redactForLog(std::string_view text, const std::vector<std::string>& names) {
    std::string out;
    // Text before `copied` is already in `out`, while `i` scans ahead. In {"token": 12345} the key
    // ends at 8 and the value spans 10 to 15, so `out` receives the first 10 characters and the
    // quoted mark, and the tail adds the closing brace.
    size_t copied = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        size_t keyEnd = skipString(text, i);
        size_t colon = skipBlanks(text, keyEnd);
        if (colon < text.size() && text[colon] == ':' &&
            isRedacted(keyName(text.substr(i, keyEnd - i)), names)) {
            size_t from = skipBlanks(text, colon + 1);
            size_t to = skipValue(text, from);
            // An empty value, as when the text ends after the colon, gets no mark.
            if (to > from) {
                out.append(text.substr(copied, from - copied))
                    .append("\"")
                    .append(kRedactedMark)
                    .append("\"");
                copied = to;
            }
            i = std::max(to, colon + 1);
            continue;
        }
        // Jumping past the whole literal keeps escaped quotes inside a value from being taken for
        // the start of a key.
        i = keyEnd;
    }
    out.append(text.substr(copied));
    return out;
}

std::string replyForLog(std::string_view body, std::string_view contentType,
                        const std::vector<std::string>& names) {
    if (auto doc = parseJson(body, JsonParseOptions{.toNfc = false}); doc && doc->is_object())
        return toCompactText(redactJson(*doc, names));
    std::string out = "(not a JSON object: " + std::to_string(body.size()) + " bytes";
    if (!contentType.empty()) out.append(", ").append(contentType);
    return out + ")";
}

} // namespace engine
