// The level guard: which record a level number gives, and the video hand-over every game makes first.
#pragma once

#include <functional>
#include <string_view>

#include "framework/core/KiboAbstractLevel.h"

namespace kibo {

// Log line of a level number beyond the level set.
inline constexpr std::string_view kOutLevel = "Out Level";
// Log line of a record marked as having no data yet.
inline constexpr std::string_view kEmptyLevel = "Chua co data level nay";

// Which levels have no data, and what is logged for them (an empty line logs nothing).
struct LevelRule {
    // Logged for a level beyond the set.
    std::string_view outLog = kOutLevel;
    // Whether a record is marked empty; unset, no record is.
    std::function<bool(const KiboCustomData&)> isEmpty = {};
    // Logged for a record marked empty.
    std::string_view emptyLog = kEmptyLevel;
};
// The rule of games whose records mark a level without data by their `level` (or another field) 0.
template <class Record, auto Field = &Record::level>
LevelRule emptyWhenZero(std::string_view outLog = kOutLevel, std::string_view emptyLog = kEmptyLevel) {
    return {outLog, [](const KiboCustomData& r) { return static_cast<const Record&>(r).*Field == 0; },
            emptyLog};
}

// Whether the 1-based `level` has no record in `set` (a missing set, level 0 or below, or past the end).
bool isBeyondSet(const KiboAbstractLevel* set, int level);
// The record of the 1-based `level`, or null beyond the set.
KiboCustomData* levelRecord(KiboAbstractLevel* set, int level);
// The record of the 1-based `level`, or null beyond the set.
template <class Record> Record* levelRecord(LevelSet<Record>* set, int level) {
    return set ? set->record(level - 1) : nullptr;
}
// The record of the 1-based `level` when it has data under `rule`, or null.
KiboCustomData* playableRecord(KiboAbstractLevel* set, int level, const LevelRule& rule);
// The record whose videos play for `level`: its own, or beyond the set record 0 with `outLog` logged
// (nothing logged for an empty line; null for an empty set: the level then plays no videos).
KiboCustomData* videoRecord(KiboAbstractLevel* set, int level, std::string_view outLog = kOutLevel);
// As above under `rule`: a record marked empty also gives record 0, with the rule's empty line logged.
KiboCustomData* videoRecord(KiboAbstractLevel* set, int level, const LevelRule& rule);
// Hand `record` and `set` to the video manager (GameSceneVideoManager::SetupVideos).
void setupVideos(const KiboCustomData* record, const KiboAbstractLevel* set);
// SetupVid of most games: hand over videoRecord(set, level); true when the level has its own record.
bool setupVideosFor(KiboAbstractLevel* set, int level, std::string_view outLog = kOutLevel);
// As above under `rule`: true when the level has its own record and it is not marked empty.
bool setupVideosFor(KiboAbstractLevel* set, int level, const LevelRule& rule);

} // namespace kibo
