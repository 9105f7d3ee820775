// The levels of a single-game library lesson: the next ones after those played, or random unplayed ones.
#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace kibo {

// Levels in a single-game library lesson.
inline constexpr int kLibraryLessonLength = 10;

// A stored progress list as the builder reads it: its distinct levels within 1 to `levelCount` in the order
// played; a list that then holds every level reads as empty (the runner would have emptied it).
std::vector<int> playedLevels(const std::vector<int>& progress, int levelCount);

// The ten levels of a lesson of a game of `levelCount` levels (none when it has no level). Fixed order: the
// levels after the played ones, from 1 again after the last. Random order: unplayed levels drawn from `rng`,
// no level again before every level has come.
std::vector<int> libraryLessonLevels(const std::vector<int>& progress, int levelCount, bool random,
                                     engine::Rng& rng);

} // namespace kibo
