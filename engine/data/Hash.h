// Digests and random identifiers.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// MD5 digest of the bytes of `text` as 32 lower-case hex digits, two per byte in byte order.
std::string md5Hex(std::string_view text);
// A random identifier of 36 lower-case characters, 8-4-4-4-12 hex digits (version 4 layout).
std::string newGuid();

} // namespace engine
