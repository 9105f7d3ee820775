/*
 * Turns the device clock into a local calendar year and that year into the text options of a
 * birth-year dropdown. The two steps are separate, so a caller can notice a missing clock before
 * building the list.
 */
#include "shell/account/BirthYears.h"

#include <chrono>
#include <ctime>

#include "framework/core/Services.h"

namespace kibo {

std::optional<int> clockYear() {
    auto now = wallClockNow();
    if (!now) return std::nullopt;
    const std::time_t t = std::chrono::system_clock::to_time_t(*now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900, so 124 becomes 2024.
    return local.tm_year + 1900;
}

std::vector<std::string> birthYearOptions(const std::string& header, std::optional<int> year) {
    std::vector<std::string> options{header};
    // The header takes index 0, so the year at index n is year - (n - 1). With 2024, index 1 is
    // "2024" and index 80, the last, is "1945".
    if (year)
        for (int i = 0; i < kBirthYearOptions; ++i)
            options.push_back(std::to_string(*year - i));
    return options;
}

} // namespace kibo
