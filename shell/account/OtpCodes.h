// The refusal codes of one-time-password requests and their toasts.
#pragma once

#include <string_view>

namespace kibo {

// Show the toast and write the log line of a one-time-password refusal code ("120".."126"); any other code
// shows nothing. Returns whether the code is known.
bool showOtpRefusal(std::string_view code);

} // namespace kibo
