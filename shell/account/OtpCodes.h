// Server refusal codes shown as toasts: the shared lookup and the one-time-password table.
#pragma once

#include <span>
#include <string_view>

namespace kibo {

// A server refusal code with the localization term of its toast and its log line.
struct RefusalToast {
    const char* code;
    const char* term;
    const char* log;
};

// Show the toast and write the log line of `code`'s row of `table`; a code without a row shows nothing.
// Returns whether the code has a row.
bool showRefusal(std::span<const RefusalToast> table, std::string_view code);

// Show the toast and write the log line of a one-time-password refusal code ("120".."126"); any other code
// shows nothing. Returns whether the code is known.
bool showOtpRefusal(std::string_view code);

} // namespace kibo
