// The game harness's stand-in for the teacher videos: ready at once, an intro of a set length, a tutorial of
// a set length, no end video; it records what the runner and the game asked of it.
#pragma once

#include "engine/video/VideoClip.h"
#include "framework/video/GameSceneVideoManager.h"

namespace kibo::testing {

class GameHarness;

// Found by games through GameSceneVideoManager::Instance() like the real manager.
class HarnessVideoManager : public engine::Cloneable<HarnessVideoManager, GameSceneVideoManager> {
public:
    // The harness it reports to (null once the harness is gone).
    GameHarness* harness = nullptr;

    // Takes the record (once per game) and raises the overlay; the videos count as preloaded at once.
    void SetupVideos(const KiboCustomData* data, const KiboAbstractLevel* dataParent) override;
    // Lowers the overlay, counts the game as started and calls SetupGame after the intro.
    void CheckResources() override;
    // Records the end of the congratulation; nothing follows.
    void OnCongratDone() override;

private:
    engine::Routine intro(double seconds);
    engine::Routine idleAfter(double seconds);
    void afterIntro();
};

} // namespace kibo::testing
