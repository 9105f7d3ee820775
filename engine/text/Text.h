// Text helpers on UTF-8: normal form, case mapping, splitting and trimming.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text in Unicode normal form C (one code point per precomposed Vietnamese letter).
std::string toNfc(std::string_view s);
// Whether the text is already in normal form C.
bool isNfc(std::string_view s);

// Lower-case copy (locale-independent; covers every cased script, Vietnamese included).
std::string toLower(std::string_view s);
// Upper-case copy (locale-independent).
std::string toUpper(std::string_view s);
// Copy with its first code point in upper case and the rest untouched.
std::string capitalizeFirst(std::string_view s);
// Whether two texts are equal ignoring case (and differences of normal form).
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// Pieces of `s` between occurrences of `sep`; empty pieces are kept unless `keepEmpty` is false.
// An empty separator gives the whole text as one piece.
std::vector<std::string> split(std::string_view s, std::string_view sep, bool keepEmpty = true);
// Pieces of `s` between runs of white space, none of them empty.
std::vector<std::string> splitBlanks(std::string_view s);
// `s` without leading and trailing white space (Unicode white space, not only ASCII).
std::string trim(std::string_view s);
// `s` with every occurrence of `from` replaced by `to`, scanning left to right; an empty `from` changes
// nothing.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
// Whether the code point is Unicode white space.
bool isWhiteSpace(char32_t c);

} // namespace engine
