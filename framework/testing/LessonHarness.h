// The lesson-level harness: the real runner, game scene, video manager, preloader and congratulation over
// fake game bundles and the engine's video link table.
//
//   LessonHarness h;
//   h.addProbeGame(GAME_TYPE::A1, {.playSeconds = 2}, levels);
//   h.setVideo("intro-a1", {.readyAfter = 0.5, .duration = 4});
//   h.play(lesson);                 // SetLesson and "GameScenes"
//   ASSERT_TRUE(h.runUntilMenu());  // "MenuScenes" loaded after the last entry
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/testing/FakeBundles.h"
#include "engine/video/VideoLinkTable.h"
#include "framework/content/AssetBundleManager.h"
#include "framework/core/KiboGameData.h"
#include "framework/lesson/GameScene.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/testing/HarnessWorld.h"
#include "framework/testing/ProbeGames.h"

namespace kibo {
class GameSceneVideoManager;
class PreLoadNextGameScript;
} // namespace kibo

namespace kibo::testing {

// Settings of a lesson harness.
struct LessonHarnessOptions {
    Lang lang = Lang::VI;
    uint64_t seed = 12345;
    std::string deviceModel = "Test Phone";
    // The games to register (the probe games by default).
    GameRegistration games = [](GameRegistry& r) { registerProbeGames(r); };
    // Idle clips, prompts and library index of the game scene.
    GameSceneContent scene = GameSceneContent::placeholder();
    // Load bundles through the real cache from the content the app ships (content/ of the repository, the
    // tests' working directory), with its library index.
    bool shippedContent = false;
};

// What the harness saw of one game of the lesson (world times; NaN for what has not happened).
struct LessonGameRecord {
    GAME_TYPE type = GAME_TYPE::A1;
    int level = 0;
    int serial = 0;
    double createdAt = kNever;
    double setupVideosAt = kNever;
    double readyAt = kNever;
    double setupGameAt = kNever;
    double doneAt = kNever;
    // The time of what has not happened.
    static constexpr double kNever = std::numeric_limits<double>::quiet_NaN();
    int setupVideosCalls = 0;
    int readyCalls = 0;
    int setupGameCalls = 0;
    int doneCalls = 0;
};

class LessonHarness : public HarnessWorld, private GameContractListener {
public:
    // The menu scene's name, registered as an empty scene.
    static constexpr const char* kMenuScene = "MenuScenes";

    explicit LessonHarness(LessonHarnessOptions options = {});
    ~LessonHarness() override;

    // --- content ---
    // Serve the bundle of `type` with a "DataGame" of the level sets ("ViLevel"/"EngLevel", or one set for
    // both) and the template parameters.
    void addGame(GAME_TYPE type, const engine::Json& levelSets,
                 const engine::Json& templateParams = engine::Json::object());
    // Serve a probe game: its parameters carry the level sets too.
    void addProbeGame(GAME_TYPE type, ProbeParams params, const engine::Json& levelSets);
    // Answer fetches of a game's bundle with `reply` (connection failure, 404, never...).
    void scriptGameBundle(GAME_TYPE type, engine::testing::FakeBundleReply reply);
    // How a video link behaves: ready after some seconds (or never) and its length.
    void setVideo(const std::string& link, engine::VideoLinkInfo info);
    // A link that never becomes ready.
    void setVideoNeverReady(const std::string& link, double duration = 10);
    // Fetches of a game's bundle so far.
    int bundleFetches(GAME_TYPE type) const;

    // --- the run ---
    // Hand the lesson to the runner and load "GameScenes" (origin flags: set them on runner() first).
    void play(const KiboLessonInfo::Lesson& lesson);
    // A lesson of the entries.
    static KiboLessonInfo::Lesson lesson(std::vector<KiboLessonInfo::InfoCustomGame> entries,
                                         std::string name = "A1");
    // Run until the lesson has ended and "MenuScenes" is loaded (false after `limitSeconds`).
    bool runUntilMenu(double limitSeconds = 300);
    // Run until the n-th game (0-based) has been set up / ended.
    bool runUntilSetupGame(size_t n, double limitSeconds = 120);
    bool runUntilDone(size_t n, double limitSeconds = 120);
    // Press the game scene's back button as a finger does, through input (what covers it takes the touch).
    void pressBack();
    // The platform back key (Escape on the desktop): the game scene's back action, as the program calls it,
    // which no overlay blocks.
    void pressBackKey();
    // Whether a scene is loaded.
    bool isLoaded(const std::string& scene) const;

    // --- what happened ---
    const std::vector<LessonGameRecord>& games() const { return games_; }
    KiboGameManager* runner() const { return runner_.get(); }
    // The game scene's managers (null outside the game scene).
    GameSceneVideoManager* videoManager() const;
    PreLoadNextGameScript* preloader() const;
    // The running game's root (null when none).
    engine::GameObject* currentGame() const;
    // How often "MenuScenes" was loaded since play().
    int menuLoads() const { return menuLoads_; }
    // World time at which "MenuScenes" was last loaded (NaN before).
    double menuLoadedAt() const { return menuLoadedAt_; }

private:
    static HarnessWorldOptions worldOptions(const LessonHarnessOptions& o);
    LessonGameRecord* running();
    void onGameCreated(KiboGame& game, int level) override;
    void onSetupVideos(const KiboCustomData* data, const KiboAbstractLevel* dataParent) override;
    void onDownloadDataDone(bool accepted) override;
    void onSetupGame(int level) override;
    void onDoneGame(int index, bool cheer, DoneGameOutcome outcome) override;

    LessonHarnessOptions options_;
    std::unique_ptr<ContentSettings> shippedSettings_;
    engine::Ref<KiboGameManager> runner_;
    std::vector<LessonGameRecord> games_;
    double menuLoadedAt_ = LessonGameRecord::kNever;
    int menuLoads_ = 0;
    bool lessonStarted_ = false;
};

} // namespace kibo::testing
