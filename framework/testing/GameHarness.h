// The game harness: one game built from its template and level sets, played through the game contract
// with the real runner, a stand-in for the teacher videos, fake library items and recorded sounds and logs.
//
//   GameHarness h(GAME_TYPE::A1, levelSets, {.lang = Lang::VI, .tutorialLength = 5, .games = registerA1});
//   h.addLibraryItems({"cat", "dog"});
//   h.start(1);                       // SetupVid, SetupGameData, the ready report, then SetupGame
//   h.tap(h.find("Card 0"));
//   h.runUntilDone();
//   EXPECT_NEAR(h.doneTime(), 2.0, 0.05);   // seconds from SetupGame to the end report
//
// The harness checks the contract itself and fails the test when it is broken (see contractViolations).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/content/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/FakeBundles.h"
#include "engine/testing/FakePlatform.h"
#include "engine/testing/TestWorld.h"
#include "framework/content/AssetBundleManager.h"
#include "framework/content/GameRegistry.h"
#include "framework/core/GameType.h"
#include "framework/core/KiboGame.h"
#include "framework/core/Lang.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/testing/HarnessWorld.h"

namespace kibo {
class GameSceneVideoManager;
class LibraryManager;
class LoadingScript;
} // namespace kibo

namespace kibo::testing {

class HarnessVideoManager;

// Settings of a game harness.
struct GameHarnessOptions {
    // The learning language.
    Lang lang = Lang::VI;
    // Seconds of tutorial: tutPlayer.length() when SetupGame is called; the idle prompt is armed with it.
    double tutorialLength = 10;
    // Seconds of intro between the ready report and SetupGame; 0: SetupGame inside the ready report.
    double introLength = 0;
    // Seed of the engine's shared random source and of the generators games make.
    uint64_t seed = 12345;
    // The device model text.
    std::string deviceModel = "Test Phone";
    // Parameters handed to the game's template builder.
    engine::Json templateParams = engine::Json::object();
    // Lengths of named clips of the game's bundle (others last 1 s); every named picture is generated.
    std::map<std::string, double> clipSeconds;
    // Longest wait for SetupGame in start(), in seconds.
    double startLimit = 30;
    // Fail the test when the harness is destroyed with the contract broken.
    bool checkContract = true;
    // The games to register (the default set by setDefaultHarnessGames when empty).
    GameRegistration games;
};

// A content-library record to serve: a generated picture and silent spoken words of the given lengths. The
// picture and clips carry the names given (items naming the same one share it), else names the harness
// makes for the item.
struct FakeLibraryItem {
    std::string key;
    std::string VIName;
    std::string EngName;
    bool image = true;
    // Seconds of the spoken words; 0 leaves the clip out.
    double wordSoundVI = 1.0;
    double wordSoundEng = 1.0;
    double objectSound = 0;
    // Seconds of each clip of listSoundByOrder.
    std::vector<double> listSoundByOrder;
    // Names of the picture and the clips ("" for the harness's own).
    std::string imageName;
    std::string wordSoundVIName;
    std::string wordSoundEngName;
    std::string objectSoundName;
    std::vector<std::string> listSoundNames;
};

// The game bundle's pictures and clips as the harness makes them: any name gives a generated picture, or a
// silent clip of its set length (1 s unless given).
class HarnessAssets final : public AssetResolver {
public:
    std::map<std::string, double> seconds;
    SpritePtr sprite(std::string_view name) const override;
    ClipPtr clip(std::string_view name) const override;
};

// One contract call of the game, as the harness saw it.
struct ContractCall {
    enum class Kind { Created, SetupVideos, DownloadDataDone, SetupGame, DoneGame, CongratDone };
    Kind kind;
    double time = 0;
    // DownloadDataDone: whether the runner took it.
    bool accepted = true;
    // DoneGame: the index, the cheer flag and what the runner made of it.
    int index = 0;
    bool cheer = false;
    DoneGameOutcome outcome = DoneGameOutcome::Accepted;
    // SetupVideos: the record and level set handed over.
    const KiboCustomData* record = nullptr;
    const KiboAbstractLevel* levels = nullptr;
};

class GameHarness : public HarnessWorld, private GameContractListener {
public:
    // `levelSets`: a "DataGame"-like object with "ViLevel" and "EngLevel", or one level set used for both.
    GameHarness(GAME_TYPE type, const engine::Json& levelSets, GameHarnessOptions options = {});
    // The same with the level sets as JSON text (a parse failure fails the test).
    GameHarness(GAME_TYPE type, std::string_view levelSetsJson, GameHarnessOptions options = {});
    GameHarness(GAME_TYPE type, const char* levelSetsJson, GameHarnessOptions options = {})
        : GameHarness(type, std::string_view(levelSetsJson), std::move(options)) {}
    ~GameHarness() override;
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // --- content (before start) ---
    // Serve a library record (and add its key to the scene's library index).
    void addLibraryItem(const FakeLibraryItem& item);
    // Serve records with default pictures and words for the keys.
    void addLibraryItems(const std::vector<std::string>& keys);

    // --- the contract ---
    // Create the game and call SetupVid and SetupGameData with `level`; false when it cannot be built.
    bool create(int level = 1);
    // create(), then run until SetupGame has been called (fails the test after startLimit).
    bool start(int level = 1);
    // Run until the game's end report is accepted (fails the test after `limitSeconds`).
    bool runUntilDone(double limitSeconds = 120);
    // Run until the congratulation has ended.
    bool runUntilCongratDone(double limitSeconds = 30);

    // --- touches (time: frames, advance, runUntil, now of HarnessWorld) ---
    // Tap an object's world position (2 frames), or a world point.
    void tap(const engine::GameObject* obj);
    void tapAt(engine::Vec3 worldPoint);
    // Drag an object to a world point over `frames` frames (frames + 2 frames).
    void drag(const engine::GameObject* obj, engine::Vec3 to, int frames = 10);
    void press(engine::Vec3 worldPoint);
    void moveTo(engine::Vec3 worldPoint);
    void release(engine::Vec3 worldPoint);

    // --- the game ---
    KiboGame* game() const;
    // The controller as its own type, or null.
    template <class T> T* controller() const { return dynamic_cast<T*>(game()); }
    // The game's root object.
    engine::GameObject* root() const;
    // A child path of the root ("Game/Card 0"), else the first descendant of that name.
    engine::GameObject* find(std::string_view nameOrPath) const;
    // The level set for the learning language, as the registry's reader made it.
    KiboAbstractLevel* levels() const { return levels_.get(); }
    // The tutorial player the game reads.
    GameSceneVideoManager* videos() const;

    // --- what happened ---
    const std::vector<ContractCall>& calls() const { return calls_; }
    int count(ContractCall::Kind kind) const;
    // Times (world time) of the first call of a kind, or none.
    std::optional<double> firstTime(ContractCall::Kind kind) const;
    bool isSetUp() const { return count(ContractCall::Kind::SetupGame) > 0; }
    bool isDone() const;
    // World time of SetupGame and of the accepted end report (NaN when not yet).
    double setupGameAt() const;
    double doneAt() const;
    // Seconds from SetupGame to the accepted end report.
    double doneTime() const { return doneAt() - setupGameAt(); }
    // The cheer flag of the accepted end report.
    bool doneCheer() const;
    // Breaches of the game contract so far, one line each. An end reported before SetupGame (a game taking
    // input during the intro) keeps the contract when the runner honours it once, right after SetupGame.
    std::vector<std::string> contractViolations() const;

    // --- the world behind it (sounds, logs, overlay, preferences: HarnessWorld) ---
    KiboGameManager* runner() const { return runner_.get(); }
    const GameHarnessOptions& options() const { return options_; }
    GAME_TYPE type() const { return type_; }

private:
    friend class HarnessVideoManager;
    static HarnessWorldOptions worldOptions(const GameHarnessOptions& o);
    void setUpGameWorld();
    void finishLibrary();
    void record(ContractCall call);
    void onGameCreated(KiboGame& game, int level) override;
    void onSetupVideos(const KiboCustomData* data, const KiboAbstractLevel* dataParent) override;
    void onDownloadDataDone(bool accepted) override;
    void onSetupGame(int level) override;
    void onDoneGame(int index, bool cheer, DoneGameOutcome outcome) override;

    GAME_TYPE type_;
    GameHarnessOptions options_;
    engine::Json dataGame_;
    HarnessAssets assets_;
    std::shared_ptr<engine::GameObject> template_;
    std::shared_ptr<KiboAbstractLevel> levels_;
    engine::Ref<KiboGameManager> runner_;
    engine::Ref<HarnessVideoManager> videos_;
    engine::Ref<LibraryManager> library_;
    engine::GameObject* field_ = nullptr;
    engine::Json libraryItems_ = engine::Json::array();
    engine::testing::FakeBundle libraryBundle_{"lib-harness"};
    std::vector<std::string> libraryKeys_;
    std::set<std::string> libraryAssets_;
    bool libraryServed_ = false;
    std::vector<ContractCall> calls_;
};

// Build `type` with an empty level set, play it at level 1000 and expect it to end at SetupGame with the
// contract kept (the test every registered game passes).
void expectEndsBeyondItsSet(GAME_TYPE type, const GameRegistration& games);
// Build `type` from `dataGame` (its template parameters and level sets) with the library keys served, with
// an intro of some seconds, and tap and drag every collider of the game again and again until SetupGame:
// nothing may crash, and an end made meanwhile is honoured once right after SetupGame (the contract kept).
void expectTakesEarlyInput(GAME_TYPE type, const GameRegistration& games, const engine::Json& dataGame,
                           const std::vector<std::string>& libraryKeys);
// Tap, then drag away, every collider of the game's tree that has an area.
void touchEveryCollider(GameHarness& h);
// The codes a registration function registers, in code order.
std::vector<GAME_TYPE> registeredGameTypes(const GameRegistration& games);

} // namespace kibo::testing

// One parameterised test over every game that `registration` registers: each is built headless and plays the
// contract to its end report for a level beyond its set. With no game registered it has no cases.
#define KIBO_REGISTERED_GAMES_TEST(SuiteName, registration)                                                  \
    class SuiteName : public ::testing::TestWithParam<::kibo::GAME_TYPE> {};                                 \
    TEST_P(SuiteName, EndsAtSetupGameBeyondItsLevelSet) {                                                    \
        ::kibo::testing::expectEndsBeyondItsSet(GetParam(), registration);                                   \
    }                                                                                                        \
    INSTANTIATE_TEST_SUITE_P(Table, SuiteName,                                                               \
                             ::testing::ValuesIn(::kibo::testing::registeredGameTypes(registration)),        \
                             [](const ::testing::TestParamInfo<::kibo::GAME_TYPE>& info) {                   \
                                 return std::string(::kibo::gameTypeName(info.param));                       \
                             });                                                                             \
    GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SuiteName)
