/*
 * Stands in for the video phase of a game by using timers and made-up clips. CheckResources
 * reaches afterIntro either directly or through the intro routine, and afterIntro starts the
 * tutorial clip, the idle prompt count and then the game itself. The won_ flag, set when the
 * congratulation ends, keeps the idle clip from replacing what the player shows.
 */
#include "framework/testing/HarnessVideoManager.h"

#include "engine/core/Log.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/lesson/SceneInstance.h"
#include "framework/sound/GameSceneSoundManager.h"
#include "framework/testing/GameHarness.h"

namespace kibo::testing {
namespace {
constexpr const char* kTutorialClip = "harness_tutorial";
constexpr const char* kIdleClip = "harness_teacher_idle";
constexpr double kIdleClipSeconds = 8.0;
} // namespace

void HarnessVideoManager::SetupVideos(const KiboCustomData* data, const KiboAbstractLevel* dataParent) {
    if (takeRecord(data, dataParent)) isVidsPreloaded = true;
}

void HarnessVideoManager::CheckResources() {
    if (!beginStart()) return;
    if (KiboGameManager* runner = sceneInstance<KiboGameManager>()) ++runner->gameCount;
    const double introLength = harness ? harness->options().introLength : 0;
    // With no harness or a length of 0 the game is set up inside this call; a length of 3 sets it
    // up after a 3 second wait.
    if (introLength > 0)
        startRoutine(intro(introLength));
    else
        afterIntro();
}

engine::Routine HarnessVideoManager::intro(double seconds) {
    co_await engine::wait(seconds);
    afterIntro();
}

void HarnessVideoManager::afterIntro() {
    const double tutorial = harness ? harness->options().tutorialLength : 0;
    if (tutPlayer) {
        // The clip must be in place before SetupCurrentGame runs below, because a game may read
        // the player's length during its setup, as ProbeGame does.
        tutPlayer->setSource(engine::VideoSource::Clip);
        tutPlayer->setClip(engine::makeVideoClip(kTutorialClip, tutorial));
        tutPlayer->setLoop(false);
        tutPlayer->play();
        startRoutine(idleAfter(tutorial));
    }
    KiboGameManager* runner = sceneInstance<KiboGameManager>();
    if (GameSceneSoundManager* prompt = sceneInstance<GameSceneSoundManager>())
        prompt->StartCounting(tutorial, runner ? runner->gameType : GAME_TYPE::A1);
    if (runner) runner->SetupCurrentGame();
}

engine::Routine HarnessVideoManager::idleAfter(double seconds) {
    co_await engine::wait(seconds);
    // The player can go away or the game can be won during the wait, so both are checked again
    // here.
    if (!tutPlayer || won_) co_return;
    tutPlayer->setClip(engine::makeVideoClip(kIdleClip, kIdleClipSeconds));
    tutPlayer->setLoop(true);
    tutPlayer->play();
}

void HarnessVideoManager::OnCongratDone() {
    if (!started_ || won_) return;
    won_ = true;
    if (harness) harness->record({ContractCall::Kind::CongratDone});
}

} // namespace kibo::testing
