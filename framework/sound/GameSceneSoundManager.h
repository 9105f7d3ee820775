// The game scene's idle prompt: one spoken prompt when the child has not touched the screen for a while.
#pragma once

#include <vector>

#include "framework/core/GameType.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/core/Singleton.h"

namespace kibo {

// Armed once per game when its intro ends; the first touch, mouse press or key disarms it for that game.
class GameSceneSoundManager
    : public engine::Cloneable<GameSceneSoundManager, Singleton<GameSceneSoundManager>> {
public:
    // Seconds of quiet after the tutorial before the prompt plays.
    static constexpr double kAfterTutorialSeconds = 5;

    // Idle prompts for every learning language but English, and for English.
    std::vector<ClipPtr> clipCherringViAudioList;
    std::vector<ClipPtr> clipCherringEngAudioList;
    // Whether the countdown runs, and the seconds it has left.
    bool isStartCountingAfk = false;
    double afkTimer = 0;

    // Arm the prompt for `tutTime` + 5 s of quiet, unless `currentGame` is the intro game.
    void StartCounting(double tutTime, GAME_TYPE currentGame);
    // Play a random clip of the list as an effect (nothing for an empty list).
    void PlayRandomClipFromList(const std::vector<ClipPtr>& clips);

    // Counts the prompt down; a touch, a press or a held key stops it without a prompt.
    void update() override;
};

} // namespace kibo
