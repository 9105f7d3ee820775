// The lesson runner: the lesson queue, each game's bundle and creation, the game contract, library progress
// and the return flags the menu routes by.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/GameType.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboGameData.h"
#include "framework/core/Singleton.h"

namespace kibo {

// Where the running game stands in the contract.
enum class GameStage {
    None,    // no game created yet in this run
    Created, // SetupVid and SetupGameData called; waiting for videos and data
    Playing, // SetupGame called
    Won,     // DoneGame(-20, ...) accepted
};

// What the runner made of one DoneGame call.
enum class DoneGameOutcome {
    Accepted, // the game's end: progress and congratulation
    Deferred, // before SetupGame: honoured right after SetupGame
    Honoured, // the deferred end, taken right after SetupGame (not a call of the game)
    Ignored,  // a second end report, or no game to end
    Debug,    // another index: the debug setting of library progress
};

// Told of every contract call, accepted or not (the game harness records them).
class GameContractListener {
public:
    virtual ~GameContractListener() = default;
    // A game was created and handed SetupVid and SetupGameData.
    virtual void onGameCreated(KiboGame&, int /*level*/) {}
    // A game handed its record to the video manager.
    virtual void onSetupVideos(const KiboCustomData* /*data*/, const KiboAbstractLevel* /*dataParent*/) {}
    // A ready report; `accepted` false for a repeat.
    virtual void onDownloadDataDone(bool /*accepted*/) {}
    // SetupGame is about to be called.
    virtual void onSetupGame(int /*level*/) {}
    // An end report and what the runner made of it.
    virtual void onDoneGame(int /*index*/, bool /*cheer*/, DoneGameOutcome) {}
};

// The lesson runner (kept across scene changes).
class KiboGameManager : public engine::Cloneable<KiboGameManager, Singleton<KiboGameManager>> {
public:
    // Index of DoneGame that marks the normal end of the running game.
    static constexpr int kGameWon = -20;

    using TemplateCallback = std::function<void(bool ok, std::shared_ptr<engine::GameObject> templateObject)>;
    using LevelsCallback = std::function<void(bool ok, std::shared_ptr<KiboAbstractLevel> levels)>;

    // Return flag: the menu plays the lesson reward.
    bool isPlayRewardMedal = false;
    // Return flag: the menu opens the game library.
    bool isBackToLibrary = false;
    // Origin flag of the lesson map; never changed here.
    bool isBackToLevelSelection = false;
    // Return flag set with isPlayRewardMedal: the lesson map plays the star animation.
    bool isRewardCurrLesson = false;
    // Entries whose play has begun; the entry at this index is the next to load.
    int gameCount = 0;
    // The lesson's entries in play order.
    std::vector<KiboLessonInfo::InfoCustomGame> curLesson;
    // Root of the running game.
    engine::Ref<engine::GameObject> currentGame;
    // The running game has reported its data ready.
    bool isGameDataDownloaded = false;
    // Origin flag: a single-game lesson of a library tile.
    bool isCallFromLibraryView = false;
    // Origin flag: a lesson of a curriculum list.
    bool isCallFromSubLibraryView = false;
    // The library game whose progress this lesson writes; none outside library lessons.
    std::shared_ptr<LibraryGame> game;
    // Levels of that library game.
    int gameLevelCount = 0;
    // The lesson-map point the lesson came from.
    std::string currentLessonName;
    // Read and cleared by the account screen.
    bool isAccInfoGetFromInternet = true;
    // Switches the debug log on or off when the manager starts.
    bool enableLogging = true;
    // Code of the entry being loaded or played.
    GAME_TYPE gameType = GAME_TYPE::A1;
    // Shows the game scene's debug objects and the library's debug categories.
    bool isDebugModeEnable = false;
    // Hears every contract call (not owned; may be null).
    GameContractListener* contractListener = nullptr;

    // The lesson's entries, the non-static ones shuffled among their own places; gameCount to 0.
    void SetLesson(const KiboLessonInfo::Lesson& lesson);
    // Start the entry at gameCount, or end the lesson when none is left. `gameField` is the parent of the
    // game to create (GamesController's when null).
    void GenerateNextGame();
    void GenerateNextGame(engine::GameObject* gameField);
    // SetupGame of the running game with its entry's level (once per game).
    void SetupCurrentGame();
    // Load a game's template from its bundle; the bundle is unloaded after a successful callback.
    void GetGameTemplate(GAME_TYPE type, TemplateCallback callBack);
    // Load a game's level set for the learning language; the overlay shows only when asked.
    void GetGameLevels(GAME_TYPE type, LevelsCallback callBack, bool isCallLoadingCanvas);
    // The running game's content is ready (once per game).
    void DownloadDataDone();
    // -20: the running game is won; another index: the debug setting of library progress.
    void DoneGame(int index, bool isPlayingCherringSound);
    // The bundle of a game code.
    static std::optional<std::string> GameEnumToGameBundleName(GAME_TYPE type);

    // Create a game from its template under `gameField` in place of the previous one, then call SetupVid and
    // SetupGameData with the level of entry gameCount. Null (logged) when the template has no KiboGame.
    KiboGame* CreateGame(const engine::GameObject& templateObject, engine::GameObject* gameField);
    // The running game's controller, or null.
    KiboGame* currentKiboGame() const { return runningGame_.get(); }
    // Where the running game stands.
    GameStage stage() const { return stage_; }
    // Increases with every game created; tells one game's calls from the next one's.
    int gameSerial() const { return gameSerial_; }
    // Whether the lesson has stopped on a failed load (only the back button leaves).
    bool isStopped() const { return stopped_; }
    // Tell the child a game could not be opened, unless the no-network toast already says why.
    static void ToastGameFailed();
    // The progress key of a library game.
    static std::string progressKey(const LibraryGame& game);

    // Log switch, origin flag cleared, object kept across scene changes.
    void awake() override;

private:
    void templateLoaded(bool ok, engine::GameObject* field, std::shared_ptr<engine::GameObject> templ);
    void loadFailed();
    void endLesson();
    void storeProgress();
    void acceptEnd(bool cheer, DoneGameOutcome outcome);
    engine::Routine loadMenu();

    GameStage stage_ = GameStage::None;
    engine::Ref<KiboGame> runningGame_;
    // The level handed to the running game's three operations.
    int createdLevel_ = 1;
    bool deferredDone_ = false;
    bool deferredCheer_ = false;
    int gameSerial_ = 0;
    int run_ = 0;
    bool stopped_ = false;
};

} // namespace kibo
