// The shell's scenes: the splash (where the app starts) and the menu scene "MenuScenes", built in code.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "framework/core/KiboGameData.h"
#include "shell/menu/LibraryContent.h"

namespace kibo {

// Names of the splash scene and the menu scene.
inline constexpr const char* kSplashScene = "SplashScene";
inline constexpr const char* kMenuScene = "MenuScenes";

// The eight authored lesson sets, by content language and age 3 to 6.
struct LessonSets {
    std::array<std::shared_ptr<const KiboLessonInfo>, 4> eng;
    std::array<std::shared_ptr<const KiboLessonInfo>, 4> vi;
    // The sets in `dir` ("age3-eng.json" ... "age6-vi.json"); a missing or unreadable file gives an empty
    // set (logged).
    static LessonSets load(const std::filesystem::path& dir);
    // Read the sets left empty from `dir`.
    void fillMissing(const std::filesystem::path& dir);
};

// What the shell's scenes are made with.
struct ShellConfig {
    // The content shipped with the app: lessons/, menu/ (pictures) and sounds/ below it.
    std::filesystem::path contentDir = "content/app";
    // The lesson sets; sets left empty are read from contentDir/lessons when the scenes are registered (or
    // when the menu scene is built directly).
    LessonSets lessons;
    // The game library; read from contentDir when unset, as the lesson sets are. Read it once for every menu
    // scene, so that the library's saved state names the same categories after each rebuild.
    std::optional<LibraryContent> library;
    // Length of the splash animation the decision waits for.
    float splashSeconds = 2.5f;
};

// Make the objects kept across scenes that the shell needs when they are missing: the loading overlay, the
// toast manager, the sound manager (with the shipped sounds), the account-server client, the lesson runner,
// OtherAppDataStorer and LibraryViewStateManager.
void ensurePersistentObjects(engine::World& world, const ShellConfig& config);
// Build the splash scene's objects into the active scene.
void buildSplashScene(engine::World& world, const ShellConfig& config);
// Build the menu scene's objects into the active scene.
void buildMenuScene(engine::World& world, const ShellConfig& config);
// Register the splash and the menu scene with `world` (the lesson sets are read once, here).
void registerShellScenes(engine::World& world, const ShellConfig& config);
// Start the app at the splash (at the end of this frame, or of the first one).
void startAtSplash(engine::World& world);
// The platform back key in the menu scene: the lesson map and the curriculum list go back as their back
// buttons do, another screen returns to the one it was opened from; nothing outside the menu scene.
void handleMenuBackKey(engine::World& world);

} // namespace kibo
