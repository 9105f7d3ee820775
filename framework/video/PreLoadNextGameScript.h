// Preloads the next lesson entry's teacher videos on the spare set of players while a game is played.
#pragma once

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"
#include "framework/video/GameSceneVideoManager.h"
#include "framework/video/GameVideoLinks.h"
#include "framework/video/VideoPlayerSet.h"

namespace kibo {

// Holds the spare set; the sets swap after every game's end video.
class PreLoadNextGameScript
    : public engine::Cloneable<PreLoadNextGameScript, Singleton<PreLoadNextGameScript>> {
public:
    // The game scene's video manager.
    engine::Ref<GameSceneVideoManager> mainVidManager;
    // The spare set.
    engine::Ref<engine::LocalVideoPlayer> tutPlayer;
    engine::Ref<engine::StreamingVideoPlayer> YTPTut, YTPOP, YTPED;
    // The next entry's links and timers.
    GameVideoLinks nextLinks;
    // Links being preloaded for the next entry, and ready reports counted.
    int _nextVidNeedToPlayCount = 0;
    int _nextVidPreLoaded = 0;
    // Every link of the next entry is preloaded.
    bool isAllNextVidsPreloaded = false;

    // Read the next entry's record from its game bundle and preload its links on the spare set.
    void PreLoadVids();
    // Swap the sets with the main manager, carrying the preload state; drops a preload still under way.
    void SwitchComponents();

    // The spare set.
    VideoPlayerSet players() const { return {tutPlayer, YTPTut, YTPOP, YTPED}; }
    void setPlayers(const VideoPlayerSet& set);

    void remapReferences(const engine::Remap& r) override;

private:
    void ResetVariables();
    void levelsLoaded(int request, int level, bool ok, std::shared_ptr<KiboAbstractLevel> levels);
    void CheckLoadVid();

    PreloadCount count_;
    // Tells a level-set reply of the current preload from one asked for before the last swap.
    int request_ = 0;
};

} // namespace kibo
