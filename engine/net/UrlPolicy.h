// Which URLs the HTTP client may contact.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether `host` (as in a URL, IPv6 in brackets) names this machine: "localhost", 127.0.0.0/8 or ::1.
bool isLoopbackHost(std::string_view host);

// Whether `url` parses and its host is a loopback host.
bool isLoopbackUrl(std::string_view url);

// Whether a request may go to `url`: https anywhere, plain http only to a loopback host, nothing else.
// On refusal `reason` (when given) says why.
bool isUrlAllowed(std::string_view url, std::string* reason = nullptr);

} // namespace engine
