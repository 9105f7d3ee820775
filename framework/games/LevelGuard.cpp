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

KiboCustomData* videoRecord(KiboAbstractLevel* set, int level, std::string_view outLog) {
    if (KiboCustomData* own = levelRecord(set, level)) return own;
    engine::Log::info(std::string(outLog));
    return set ? set->GetItem(0) : nullptr;
}

void setupVideos(const KiboCustomData* record, const KiboAbstractLevel* set) {
    GameSceneVideoManager::Instance()->SetupVideos(record, set);
}

bool setupVideosFor(KiboAbstractLevel* set, int level, std::string_view outLog) {
    const bool own = !isBeyondSet(set, level);
    setupVideos(videoRecord(set, level, outLog), set);
    return own;
}

} // namespace kibo
