/*
 * Maps a 1-based level to its record and picks the record whose videos play. Each lookup goes
 * through isBeyondSet, so null sets and out-of-range levels are settled before GetItem is called
 * with level - 1.
 */
#include "framework/games/LevelGuard.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/video/GameSceneVideoManager.h"

namespace kibo {

bool isBeyondSet(const KiboAbstractLevel* set, int level) {
    return !set || level < 1 || set->LevelsCount() < level;
}

KiboCustomData* levelRecord(KiboAbstractLevel* set, int level) {
    return isBeyondSet(set, level) ? nullptr : set->GetItem(level - 1);
}

KiboCustomData* playableRecord(KiboAbstractLevel* set, int level, const LevelRule& rule) {
    KiboCustomData* own = levelRecord(set, level);
    // An unset isEmpty is tested first, because calling an empty std::function throws.
    return own && !(rule.isEmpty && rule.isEmpty(*own)) ? own : nullptr;
}

KiboCustomData* videoRecord(KiboAbstractLevel* set, int level, std::string_view outLog) {
    return videoRecord(set, level, LevelRule{outLog});
}

KiboCustomData* videoRecord(KiboAbstractLevel* set, int level, const LevelRule& rule) {
    if (KiboCustomData* own = playableRecord(set, level, rule)) return own;
    const std::string_view line = isBeyondSet(set, level) ? rule.outLog : rule.emptyLog;
    if (!line.empty()) engine::Log::info(std::string(line));
    return set ? set->GetItem(0) : nullptr;
}

void setupVideos(const KiboCustomData* record, const KiboAbstractLevel* set) {
    GameSceneVideoManager::Instance()->SetupVideos(record, set);
}

bool setupVideosFor(KiboAbstractLevel* set, int level, std::string_view outLog) {
    return setupVideosFor(set, level, LevelRule{outLog});
}

bool setupVideosFor(KiboAbstractLevel* set, int level, const LevelRule& rule) {
    // Asked separately because videoRecord falls back to record 0, so its non-null result does not
    // prove that the level has playable data of its own.
    const bool own = playableRecord(set, level, rule) != nullptr;
    setupVideos(videoRecord(set, level, rule), set);
    return own;
}

} // namespace kibo
