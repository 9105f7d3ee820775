// The game scene "GameScenes" and its authored objects, built in code.
#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/video/VideoClip.h"
#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// The game scene's name.
inline constexpr const char* kGameScene = "GameScenes";

// What the game scene is made with besides its fixed objects.
struct GameSceneContent {
    // Teacher idle clips for ENG and for every other learning language.
    std::vector<engine::VideoClipPtr> teacherIdleClipsEng;
    std::vector<engine::VideoClipPtr> teacherIdleClipsVi;
    // Idle prompts for every learning language but ENG, and for ENG.
    std::vector<ClipPtr> idlePromptsVi;
    std::vector<ClipPtr> idlePromptsEng;
    // The content library's index for the scene's LibraryManager.
    std::vector<KiboBlock> libraryIndex;
    // The reference screen size whose ratio the game area keeps in the tablet layout.
    float screenWidh = 1920;
    float screenHeight = 1080;
    // Placeholder idle clips and prompts (named, with lengths, no files).
    static GameSceneContent placeholder();
};

// Build the game scene's objects into the active scene: camera, "GameLayout" (game area and video panel),
// the two sets of video players with the video manager and the preloader, GamesController with the game
// field, the back button and the debug controls, GameSceneManager, the idle prompt, the content library
// and MiniGamesManager; the congratulation is made (kept across scenes) when none exists yet.
void buildGameScene(engine::World& world, const GameSceneContent& content);
// Register "GameScenes" with the world, built from `content`.
void registerGameScene(engine::World& world, GameSceneContent content);

} // namespace kibo
