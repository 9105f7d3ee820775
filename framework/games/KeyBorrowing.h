// Key borrowing of the picture-pattern games: a record of two keys or fewer is completed by the first key of
// a neighbouring record.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kibo {

// Where the next level's record stops being the one borrowed from (h: the record count halved, rounded
// toward zero).
enum class BorrowBoundary {
    BelowHalf, // the next record while level < h, else the previous one
    UpToHalf,  // the next record while level <= h, else the previous one
};

// The key list of the 1-based `level` among `recordCount` records, `keysOf(i)` giving record i's keys
// (0-based): the record's own keys, and for two keys or fewer the first key of the record borrowed from.
// Nothing when the level has no record or the record to borrow from is missing or has no key: the level
// then lacks content.
std::optional<std::vector<std::string>>
keysWithBorrowing(int level, int recordCount,
                  const std::function<const std::vector<std::string>&(int)>& keysOf, BorrowBoundary boundary);

// A pattern's digits as 0-based picture indices: each character must be a digit from 1 to `pictureCount`.
// Nothing for any other character or an empty pattern (the level then lacks content).
std::optional<std::vector<int>> patternIndices(std::string_view digits, int pictureCount);

} // namespace kibo
