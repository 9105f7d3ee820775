/*
 * Chooses the levels of a library lesson from a stored progress list. The list is first reduced to
 * valid, distinct levels, then continued in order or by random draws, starting over when the
 * levels run out.
 */
#include "shell/menu/LibraryLevels.h"

#include <algorithm>

namespace kibo {

std::vector<int> playedLevels(const std::vector<int>& progress, int levelCount) {
    std::vector<int> played;
    for (int level : progress)
        if (level >= 1 && level <= levelCount &&
            std::find(played.begin(), played.end(), level) == played.end())
            played.push_back(level);
    // With 3 levels, {2, 2, 3, 5} becomes {2, 3}, while {3, 1, 2} is complete and becomes empty.
    if (static_cast<int>(played.size()) >= levelCount) played.clear();
    return played;
}

std::vector<int> libraryLessonLevels(const std::vector<int>& progress, int levelCount, bool random,
                                     engine::Rng& rng) {
    std::vector<int> levels;
    if (levelCount <= 0) return levels;
    std::vector<int> played = playedLevels(progress, levelCount);
    if (random) {
        std::vector<int> free;
        for (int level = 1; level <= levelCount; ++level)
            if (std::find(played.begin(), played.end(), level) == played.end()) free.push_back(level);
        for (int i = 0; i < kLibraryLessonLength; ++i) {
            const int pick = rng.index(static_cast<int>(free.size()));
            const int level = free[static_cast<size_t>(pick)];
            levels.push_back(level);
            free.erase(free.begin() + pick);
            played.push_back(level);
            // Together free and played hold each level once, so free has just run out here;
            // refilling it keeps the next draw from an empty list.
            if (static_cast<int>(played.size()) == levelCount) {
                played.clear();
                for (int l = 1; l <= levelCount; ++l)
                    free.push_back(l);
            }
        }
    } else {
        // Counting starts from how many levels were played, not from which: with 12 levels and 5
        // played, the lesson is 6 to 12, then 1 to 3.
        int level = static_cast<int>(played.size());
        for (int i = 0; i < kLibraryLessonLength; ++i) {
            level = level % levelCount + 1;
            levels.push_back(level);
        }
    }
    return levels;
}

} // namespace kibo
