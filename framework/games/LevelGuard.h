// The level guard: which record a level number gives, and the video hand-over every game makes first.
#pragma once

#include <string_view>

#include "framework/core/KiboAbstractLevel.h"

namespace kibo {

// Log line of a level number beyond the level set.
inline constexpr std::string_view kOutLevel = "Out Level";

// Whether the 1-based `level` has no record in `set` (a missing set, level 0 or below, or past the end).
bool isBeyondSet(const KiboAbstractLevel* set, int level);
// The record of the 1-based `level`, or null beyond the set.
KiboCustomData* levelRecord(KiboAbstractLevel* set, int level);
// The record of the 1-based `level`, or null beyond the set.
template <class Record> Record* levelRecord(LevelSet<Record>* set, int level) {
    return set ? set->record(level - 1) : nullptr;
}
// The record whose videos play for `level`: its own, or beyond the set record 0 with `outLog` logged
// (null for an empty set: the level then plays no videos).
KiboCustomData* videoRecord(KiboAbstractLevel* set, int level, std::string_view outLog = kOutLevel);
// Hand `record` and `set` to the video manager (GameSceneVideoManager::SetupVideos).
void setupVideos(const KiboCustomData* record, const KiboAbstractLevel* set);
// SetupVid of most games: hand over videoRecord(set, level); true when the level has its own record.
bool setupVideosFor(KiboAbstractLevel* set, int level, std::string_view outLog = kOutLevel);

} // namespace kibo
