// Masking of secrets and personal values before a reply reaches the log.
#pragma once

#include "engine/data/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The mark written in place of a masked value.
constexpr std::string_view kRedactedMark = "***";

// Member names masked by default: secretKey, password, phone, email, token, access_token.
const std::vector<std::string>& defaultRedactedMembers();

// Copy of `value` in which every member named in `names` (compared ignoring ASCII case), at any depth, has
// the value "***".
Json redactJson(const Json& value, const std::vector<std::string>& names = defaultRedactedMembers());
// Reply text fit for the log: the value after every quoted named key and ":" becomes "***", the rest keeps
// its bytes. Works on the text itself so cut-off or malformed replies leak nothing either.
std::string redactForLog(std::string_view text,
                         const std::vector<std::string>& names = defaultRedactedMembers());
// A reply fit for one log line. A JSON object is written member by member (compact, control characters
// escaped) with every member named in `names` masked at any depth; anything else may echo what was sent,
// so only its length and content type are written: "(not a JSON object: 42 bytes, text/html)".
std::string replyForLog(std::string_view body, std::string_view contentType = {},
                        const std::vector<std::string>& names = defaultRedactedMembers());

} // namespace engine
