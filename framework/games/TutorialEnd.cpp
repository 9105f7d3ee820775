/*
 * Derives a delay from the tutorial's full length, not from how far it has played, so it suits a
 * call made as the video starts.
 */
#include "framework/games/TutorialEnd.h"

#include "framework/video/GameSceneVideoManager.h"

namespace kibo {

double untilTutorialEnd(double offset) {
    const GameSceneVideoManager* videos = GameSceneVideoManager::Instance();
    if (!videos || !videos->tutPlayer) return 0;
    const double wait = videos->tutPlayer->length() - offset;
    return wait > 0 ? wait : 0;
}

} // namespace kibo
