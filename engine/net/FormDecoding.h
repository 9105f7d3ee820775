// Reading application/x-www-form-urlencoded bodies and queries (the writer is engine/data/Encoding.h).
#pragma once

#include <string>
#include <string_view>

#include "engine/net/Http.h"

namespace engine {

// Undo form encoding: '+' is a space, %XX a byte; a malformed escape is kept as written.
std::string formUnescape(std::string_view text);
// The fields of a form body or query, in order; a part without '=' is a name with an empty value.
HttpFields formDecode(std::string_view body);

} // namespace engine
