/*
 * Implements the text helpers on UTF-8: normal form and case mapping convert to ICU strings and
 * back, while splitting, trimming and replacing cut the original bytes. Separators are searched as
 * bytes, but white space is tested per code point, since blanks such as U+00A0 take several bytes.
 * Pure ASCII text skips ICU where normal form or comparison allows it. Without a normalizer, text
 * goes on unnormalized instead of failing.
 */
#include "engine/text/Text.h"

#include "engine/text/Utf8.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

// The cast matters where char is signed: bytes from 0x80 up would be negative and pass as ASCII.
bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Malformed bytes become U+FFFD here, so whatever passes through ICU comes back as valid UTF-8.
icu::UnicodeString toIcu(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string fromIcu(const icu::UnicodeString& u) {
    std::string out;
    u.toUTF8String(out);
    return out;
}

// The instance belongs to ICU and must not be deleted.
const icu::Normalizer2* nfc() {
    UErrorCode err = U_ZERO_ERROR;
    const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(err);
    return U_SUCCESS(err) ? n : nullptr;
}

icu::UnicodeString normalized(const icu::UnicodeString& u) {
    const icu::Normalizer2* n = nfc();
    if (!n) return u;
    UErrorCode err = U_ZERO_ERROR;
    icu::UnicodeString out = n->normalize(u, err);
    return U_SUCCESS(err) ? out : u;
}

} // namespace

std::string toNfc(std::string_view s) {
    if (isAscii(s)) return std::string(s);
    return fromIcu(normalized(toIcu(s)));
}

bool isNfc(std::string_view s) {
    if (isAscii(s)) return true;
    // Checked before converting, because toIcu would replace the bad bytes and the repaired text
    // could then pass.
    if (!isValidUtf8(s)) return false;
    const icu::Normalizer2* n = nfc();
    UErrorCode err = U_ZERO_ERROR;
    // Without a normalizer the answer for non-ASCII text is false.
    return n && n->isNormalized(toIcu(s), err) && U_SUCCESS(err);
}

std::string toLower(std::string_view s) {
    icu::UnicodeString u = toIcu(s);
    // The root locale keeps "I" mapping to "i" on machines set to Turkish as well.
    u.toLower(icu::Locale::getRoot());
    return fromIcu(u);
}

std::string toUpper(std::string_view s) {
    icu::UnicodeString u = toIcu(s);
    u.toUpper(icu::Locale::getRoot());
    return fromIcu(u);
}

std::string capitalizeFirst(std::string_view s) {
    CodePoint first = decodeCodePoint(s, 0);
    if (first.size == 0) return {};
    // u_toupper maps one code point to one code point, so a leading "ß" stays, whereas toUpper
    // turns it into "SS".
    std::string out = toUtf8(static_cast<char32_t>(u_toupper(static_cast<UChar32>(first.value))));
    out.append(s.substr(static_cast<size_t>(first.size)));
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Both sides must be ASCII, as a non-ASCII character can fold to an ASCII one: the Kelvin sign
    // U+212A equals "k".
    if (isAscii(a) && isAscii(b)) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }
    // Normalized before folding, so a composed "ệ" equals "e" followed by its two marks.
    icu::UnicodeString ua = normalized(toIcu(a));
    icu::UnicodeString ub = normalized(toIcu(b));
    return ua.caseCompare(ub, U_FOLD_CASE_DEFAULT) == 0;
}

std::vector<std::string> split(std::string_view s, std::string_view sep, bool keepEmpty) {
    std::vector<std::string> out;
    // An empty separator would be found at start every time, and the loop below would never
    // advance.
    if (sep.empty()) {
        if (keepEmpty || !s.empty()) out.emplace_back(s);
        return out;
    }
    size_t start = 0;
    // The piece after the last separator is added before the loop ends: "a,,b," gives "a", "", "b"
    // and "".
    while (true) {
        size_t at = s.find(sep, start);
        std::string_view piece =
            s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (keepEmpty || !piece.empty()) out.emplace_back(piece);
        if (at == std::string_view::npos) break;
        start = at + sep.size();
    }
    return out;
}

bool isWhiteSpace(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

std::vector<std::string> splitBlanks(std::string_view s) {
    std::vector<std::string> out;
    // npos means that no piece is open; otherwise this is the byte offset where the current one
    // began.
    size_t pieceStart = std::string_view::npos;
    for (auto it = CodePoints(s).begin(), end = CodePoints(s).end(); it != end; ++it) {
        if (isWhiteSpace(*it)) {
            if (pieceStart != std::string_view::npos)
                out.emplace_back(s.substr(pieceStart, it.offset() - pieceStart));
            pieceStart = std::string_view::npos;
        } else if (pieceStart == std::string_view::npos) {
            pieceStart = it.offset();
        }
    }
    // A piece that runs to the end of the text has no blank after it to close it.
    if (pieceStart != std::string_view::npos) out.emplace_back(s.substr(pieceStart));
    return out;
}

std::string trim(std::string_view s) {
    // first equal to s.size() means nothing but blanks so far, as a real offset is always smaller.
    // For " ệ " first becomes 1 and last 4, just past the letter's three bytes.
    size_t first = s.size(), last = 0;
    for (auto it = CodePoints(s).begin(), end = CodePoints(s).end(); it != end; ++it) {
        if (isWhiteSpace(*it)) continue;
        if (first == s.size()) first = it.offset();
        last = it.offset() + static_cast<size_t>(decodeCodePoint(s, it.offset()).size);
    }
    if (first == s.size()) return {};
    return std::string(s.substr(first, last - first));
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t start = 0;
    // The search resumes after the match in s, so inserted text is not scanned again: "aaa" with
    // "aa" to "b" gives "ba".
    for (size_t at; (at = s.find(from, start)) != std::string_view::npos; start = at + from.size())
        out.append(s.substr(start, at - start)).append(to);
    out.append(s.substr(start));
    return out;
}

} // namespace engine
