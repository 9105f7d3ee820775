// The device clock's year and the birth-year options the profile popups offer.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kibo {

// Birth years offered: this year and the 79 before it.
inline constexpr int kBirthYearOptions = 80;

// The local calendar year of the world's clock, or none without one.
std::optional<int> clockYear();

// `header`, then kBirthYearOptions years from `year` down (only the header without a year).
std::vector<std::string> birthYearOptions(const std::string& header, std::optional<int> year);

} // namespace kibo
