/*
 * Completes short key lists from a neighbouring record and turns pattern digits into picture
 * indices, answering nullopt where the level lacks content.
 */
#include "framework/games/KeyBorrowing.h"

namespace kibo {
namespace {
// A record holding more keys than this borrows nothing.
constexpr size_t kMostKeysThatBorrow = 2;
} // namespace

std::optional<std::vector<std::string>>
keysWithBorrowing(int level, int recordCount,
                  const std::function<const std::vector<std::string>&(int)>& keysOf,
                  BorrowBoundary boundary) {
    if (level < 1 || level > recordCount) return std::nullopt;
    std::vector<std::string> keys = keysOf(level - 1);
    if (keys.size() > kMostKeysThatBorrow) return keys;
    const int half = recordCount / 2;
    const bool next = boundary == BorrowBoundary::BelowHalf ? level < half : level <= half;
    // Levels count from 1 and records from 0, so index `level` is the next record and level - 2
    // the previous one. With 3 records half is 1: level 1 under BelowHalf gets -1 and yields
    // nothing.
    const int from = next ? level : level - 2;
    if (from < 0 || from >= recordCount) return std::nullopt;
    const std::vector<std::string>& lender = keysOf(from);
    if (lender.empty()) return std::nullopt;
    keys.push_back(lender.front());
    return keys;
}

std::optional<std::vector<int>> patternIndices(std::string_view digits, int pictureCount) {
    if (digits.empty()) return std::nullopt;
    std::vector<int> indices;
    for (char c : digits) {
        const int d = c - '0';
        // Rejects 0 too, which would otherwise become index -1.
        if (d < 1 || d > 9 || d > pictureCount) return std::nullopt;
        indices.push_back(d - 1);
    }
    return indices;
}

} // namespace kibo
