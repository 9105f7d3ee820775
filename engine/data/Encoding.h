// Text encodings of bytes: Base64 and URL form encoding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Standard Base64 (A-Z a-z 0-9 + /) with "=" padding and no line breaks.
std::string base64Encode(std::span<const uint8_t> bytes);
// Standard Base64 of the bytes of a text.
std::string base64Encode(std::string_view bytes);
// The bytes written in Base64 text (padding optional, no other characters), or none when it is not Base64.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

// application/x-www-form-urlencoded form of the UTF-8 bytes: letters, digits and "*-._" stay, a blank becomes
// "+", every other byte becomes %XX (upper-case hex).
std::string urlFormEncode(std::string_view text);
// A form body "name=value&..." with both sides encoded, fields in the given order; no fields give "".
std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);
// Form encoding of `text`, then every "+" as "%20" and every CR LF as "%0D%0A" (for mailto and share links).
std::string myEscapeURL(std::string_view text);
// The value of a hexadecimal digit, or -1.
int hexDigitValue(char c);
// Undo %XX escapes (malformed escapes stay as they are); with `plusIsBlank`, "+" reads as a blank (forms).
std::string percentDecode(std::string_view text, bool plusIsBlank = false);

} // namespace engine
