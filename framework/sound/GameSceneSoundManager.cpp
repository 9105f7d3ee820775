/*
 * Runs a one-shot idle countdown: StartCounting() arms it, update() drains it by frame time, and
 * it ends silently on input or with one random clip in the current language's voice. Both endings
 * clear the flag, so another prompt needs another StartCounting() call.
 */
#include "framework/sound/GameSceneSoundManager.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "framework/core/LanguageScript.h"
#include "framework/sound/SoundManager.h"

namespace kibo {
namespace {
// Clock sums of whole frames land a hair short of whole seconds.
constexpr double kTimeTolerance = 1e-6;
} // namespace

void GameSceneSoundManager::StartCounting(double tutTime, GAME_TYPE currentGame) {
    if (currentGame == GAME_TYPE::INTRO_GAME) return;
    afkTimer = tutTime + kAfterTutorialSeconds;
    isStartCountingAfk = true;
}

void GameSceneSoundManager::PlayRandomClipFromList(const std::vector<ClipPtr>& clips) {
    ClipPtr clip = randomClip(clips, "idle prompts");
    if (!clip) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(clip);
}

void GameSceneSoundManager::update() {
    if (!isStartCountingAfk) return;
    const engine::InputSystem& input = world()->system<engine::InputSystem>();
    if (input.held() || input.pressedThisFrame() || input.anyKeyHeld()) {
        isStartCountingAfk = false;
        return;
    }
    afkTimer -= world()->deltaTime();
    // A 6 s tutorial starts the timer at 11. A rounding rest of 0.0000005 counts as finished
    // instead of costing another frame.
    if (afkTimer > kTimeTolerance) return;
    isStartCountingAfk = false;
    bool english = usesEnglishVoices(LanguageScript::current());
    PlayRandomClipFromList(english ? clipCherringEngAudioList : clipCherringViAudioList);
}

} // namespace kibo
