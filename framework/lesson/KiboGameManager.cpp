/*
 * Runs a lesson as a chain of games: SetLesson fills the queue, GenerateNextGame loads the
 * template of the entry at gameCount, and CreateGame puts it in place of the previous game. A game
 * then moves through the stages Created, Playing and Won, and calls that come twice or out of turn
 * are ignored or, for an early win, kept. Bundle loads can finish late, so a run number decides
 * whether a result still counts. When the queue is used up, the origin flags become return flags
 * and the menu scene is loaded.
 */
#include "framework/lesson/KiboGameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/content/AssetBundleManager.h"
#include "framework/core/CustomToast.h"
#include "framework/core/PrefKeys.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "framework/lesson/GameEnumToGameBundleName.h"
#include "framework/lesson/GamesController.h"
#include "framework/lesson/HeldTicket.h"
#include "framework/lesson/SceneInstance.h"
#include "framework/video/CongratScript.h"
#include "framework/video/GameSceneVideoManager.h"

namespace kibo {
namespace {

constexpr const char* kMenuScene = "MenuScenes";
constexpr const char* kNetworkTerm = "no network connection";
// Told when a game cannot be opened for any reason but the network (which the bundle load has told).
constexpr const char* kGameFailedTerm = "This game could not be opened";

// Adds the texts on first use; a term that already exists keeps its texts.
void ensureGameFailedTerm() {
    engine::Localization& texts = localization();
    if (texts.has(kGameFailedTerm)) return;
    texts.set(kGameFailedTerm, engine::kLanguageEnglish, "This game could not be opened");
    texts.set(kGameFailedTerm, engine::kLanguageVietnamese, "Không mở được trò chơi này");
}

// Whether a toast with that text is on screen now.
bool toastShowing(const std::string& text) {
    CustomToast* toasts = sceneInstance<CustomToast>();
    if (!toasts) return false;
    for (const auto& toast : toasts->gameObject()->children()) {
        // Relies on the toast's first child holding its text; a toast already being removed does
        // not count as showing.
        if (toast->isDying() || !toast->child(0)) continue;
        if (auto* label = toast->child(0)->getComponent<engine::ui::Text>(); label && label->text() == text)
            return true;
    }
    return false;
}

engine::GameObject* rootOf(engine::GameObject* obj) {
    while (obj && obj->parent())
        obj = obj->parent();
    return obj;
}

} // namespace

std::optional<std::string> KiboGameManager::GameEnumToGameBundleName(GAME_TYPE type) {
    return kibo::GameEnumToGameBundleName(type);
}

std::string KiboGameManager::progressKey(const LibraryGame& game) {
    return std::string(PrefKeys::LIST_PROGRESS_GAME) + game.assetName;
}

void KiboGameManager::awake() {
    engine::Log::setEnabled(enableLogging);
    isCallFromLibraryView = false;
    // The topmost ancestor is kept, so this also works when the manager sits below other objects.
    if (engine::World* w = world()) w->keepAcrossScenes(rootOf(gameObject()));
}

// Resets the run but leaves the origin flags, `game` and gameLevelCount as they are; those belong
// to whoever starts the lesson.
void KiboGameManager::SetLesson(const KiboLessonInfo::Lesson& lesson) {
    curLesson = lesson.lessonList;
    std::vector<KiboLessonInfo::InfoCustomGame> pool;
    for (const auto& entry : curLesson)
        if (!entry.staticPos) pool.push_back(entry);
    engine::Rng& rng = engine::Random::shared();
    // Draws without replacement: each non-static place takes a random pool entry and removes it.
    // The pool starts with as many entries as there are such places, so it cannot run empty. With
    // A static and B, C, D not, A stays first and the others follow in random order.
    for (auto& entry : curLesson) {
        if (entry.staticPos) continue;
        const int r = rng.index(static_cast<int>(pool.size()));
        entry = pool[static_cast<size_t>(r)];
        pool.erase(pool.begin() + r);
    }
    gameCount = 0;
    // A new run: loads asked for by an earlier lesson create nothing.
    ++run_;
    stopped_ = false;
    // Back at None, late reports from the previous lesson's game are ignored.
    stage_ = GameStage::None;
    runningGame_ = nullptr;
    deferredDone_ = false;
}

void KiboGameManager::GenerateNextGame() {
    GamesController* controller = sceneInstance<GamesController>();
    GenerateNextGame(controller ? controller->gameField.get() : nullptr);
}

// The callback runs before this returns when the game code has no bundle, and otherwise when the
// bundle load ends.
void KiboGameManager::GenerateNextGame(engine::GameObject* gameField) {
    isGameDataDownloaded = false;
    // An empty lesson ends here at once. The negative test also keeps the cast below from turning
    // a bad index into a huge one.
    if (gameCount < 0 || gameCount >= static_cast<int>(curLesson.size())) {
        endLesson();
        return;
    }
    gameType = curLesson[static_cast<size_t>(gameCount)].gameType;
    if (gameType == GAME_TYPE::K21) {
        engine::Log::error("K21 has no game");
        loadFailed();
        return;
    }
    // The load can outlast the runner, the lesson or the field. `hasField` is kept beside `field`
    // to tell a field destroyed meanwhile from one that was null from the start.
    engine::Ref<KiboGameManager> self(this);
    const int run = run_;
    const bool hasField = gameField != nullptr;
    engine::Ref<engine::GameObject> field(gameField);
    GetGameTemplate(gameType,
                    [self, run, hasField, field](bool ok, std::shared_ptr<engine::GameObject> templ) {
                        if (!self) return;
                        // If SetLesson raised run_ from 3 to 4 during the load, the captured 3 no
                        // longer matches and the template is dropped without a toast.
                        if (run != self->run_ || (hasField && !field)) {
                            engine::Log::info("The lesson was left; the loaded game is dropped");
                            return;
                        }
                        self->templateLoaded(ok, field.get(), std::move(templ));
                    });
}

void KiboGameManager::templateLoaded(bool ok, engine::GameObject* field,
                                     std::shared_ptr<engine::GameObject> templ) {
    if (!ok || !templ) {
        engine::Log::error("error");
        loadFailed();
        return;
    }
    if (!CreateGame(*templ, field)) loadFailed();
}

// The lesson stays at the same entry, with no retry or skip; stopped_ is cleared by the next
// SetLesson.
void KiboGameManager::loadFailed() {
    stopped_ = true;
    ToastGameFailed();
}

void KiboGameManager::ToastGameFailed() {
    // The search compares displayed text, so the term is translated first.
    if (toastShowing(translate(kNetworkTerm))) return;
    ensureGameFailedTerm();
    CustomToast::showTerm(kGameFailedTerm);
}

KiboGame* KiboGameManager::CreateGame(const engine::GameObject& templateObject,
                                      engine::GameObject* gameField) {
    // Checked before anything is touched, so a refused template leaves the previous game and the
    // stage as they were.
    if (!templateObject.getComponent<KiboGame>()) {
        engine::Log::error("The template " + templateObject.name() + " carries no game");
        return nullptr;
    }
    engine::World* w = world();
    if (!w) return nullptr;
    // The previous game goes at once: nothing finds, hits or touches it from here on.
    std::vector<engine::GameObject*> previous;
    // The field's first child is taken as the previous game. currentGame is added only when it is
    // another object, which avoids destroying one twice and still catches a game created under a
    // different parent.
    if (gameField && gameField->childCount() > 0) previous.push_back(gameField->child(0));
    if (currentGame && std::find(previous.begin(), previous.end(), currentGame.get()) == previous.end())
        previous.push_back(currentGame.get());
    for (engine::GameObject* old : previous) {
        old->setActive(false);
        w->destroy(old);
    }

    const bool inLesson = gameCount >= 0 && gameCount < static_cast<int>(curLesson.size());
    // Stored so that SetupGame and the library progress use the level the game was created with,
    // even if gameCount has moved on by then. Outside the queue the level is 1.
    createdLevel_ = inLesson ? curLesson[static_cast<size_t>(gameCount)].level : 1;
    ++gameSerial_;
    // Stage and flags are reset before SetupVid and SetupGameData run, because a game may report
    // back from inside them and a later reset would wipe that report.
    stage_ = GameStage::Created;
    isGameDataDownloaded = false;
    deferredDone_ = false;
    engine::GameObject* obj = w->instantiate(templateObject, gameField);
    currentGame = obj;
    KiboGame* created = obj->getComponent<KiboGame>();
    runningGame_ = created;
    const int serial = gameSerial_;
    if (contractListener) contractListener->onGameCreated(*created, createdLevel_);
    engine::Ref<KiboGame> alive(created);
    created->SetupVid(createdLevel_);
    // SetupVid may lead to this game's removal or to a newer game; the reference and the serial
    // catch both, so data setup goes only to the game still current.
    if (alive && serial == gameSerial_) alive->SetupGameData(createdLevel_);
    return created;
}

void KiboGameManager::DownloadDataDone() {
    if (stage_ == GameStage::None || !runningGame_) {
        engine::Log::warning("DownloadDataDone without a running game; ignored");
        if (contractListener) contractListener->onDownloadDataDone(false);
        return;
    }
    // Past creation the report has been made (the flag is cleared while the next game loads).
    if (stage_ != GameStage::Created || isGameDataDownloaded) {
        engine::Log::warning("DownloadDataDone again for the same game; ignored");
        if (contractListener) contractListener->onDownloadDataDone(false);
        return;
    }
    // Set first, so the listener and CheckResources already see the data as ready.
    isGameDataDownloaded = true;
    if (contractListener) contractListener->onDownloadDataDone(true);
    engine::Log::info("<color=red>Download Game Data Done</color>");
    if (GameSceneVideoManager* videos = sceneInstance<GameSceneVideoManager>()) videos->CheckResources();
}

void KiboGameManager::SetupCurrentGame() {
    if (stage_ != GameStage::Created || !runningGame_) {
        engine::Log::warning("SetupCurrentGame: the running game was set up already; ignored");
        return;
    }
    // Moves on before SetupGame runs: a nested call of this method is turned away, and a win
    // reported from inside SetupGame is accepted directly.
    stage_ = GameStage::Playing;
    const int serial = gameSerial_;
    if (contractListener) contractListener->onSetupGame(createdLevel_);
    runningGame_->SetupGame(createdLevel_);
    // The kept end is taken only if this same game is still in play. If SetupGame itself ended it
    // or brought a new game, the stage or the serial no longer matches.
    if (deferredDone_ && serial == gameSerial_ && stage_ == GameStage::Playing) {
        deferredDone_ = false;
        engine::Log::warning("DoneGame came before SetupGame; honoured now");
        acceptEnd(deferredCheer_, DoneGameOutcome::Honoured);
    }
}

void KiboGameManager::DoneGame(int index, bool isPlayingCherringSound) {
    if (index != kGameWon) {
        if (contractListener)
            contractListener->onDoneGame(index, isPlayingCherringSound, DoneGameOutcome::Debug);
        // Outside a library lesson, another index reaches the listener and changes nothing.
        if (!isCallFromLibraryView || !game) return;
        int last = index;
        // With 5 levels, index 3 stores 1, 2, 3 and index 9 is cut to 5. Index 0 or below stores
        // an empty list. Unlike storeProgress, a full list is kept here.
        if (gameLevelCount > 0) last = std::min(last, gameLevelCount);
        game->levelProgress.clear();
        for (int level = 1; level <= last; ++level)
            game->levelProgress.push_back(level);
        PrefsExtra::SetList<int>(progressKey(*game), game->levelProgress);
        return;
    }
    if (stage_ == GameStage::Created && runningGame_) {
        // Input during the intro can win before play has formally begun; the end is kept, not lost.
        const bool first = !deferredDone_;
        // The first early report fixes the cheer flag; repeats do not change it.
        if (first) {
            deferredDone_ = true;
            deferredCheer_ = isPlayingCherringSound;
            engine::Log::warning("DoneGame before SetupGame; kept until the game is set up");
        }
        if (contractListener)
            contractListener->onDoneGame(index, isPlayingCherringSound,
                                         first ? DoneGameOutcome::Deferred : DoneGameOutcome::Ignored);
        return;
    }
    // Catches a repeated win, as acceptEnd has already moved the stage to Won, and reports made
    // when no game has been created.
    if (stage_ != GameStage::Playing) {
        engine::Log::warning("DoneGame without a game in play; ignored");
        if (contractListener)
            contractListener->onDoneGame(index, isPlayingCherringSound, DoneGameOutcome::Ignored);
        return;
    }
    acceptEnd(isPlayingCherringSound, DoneGameOutcome::Accepted);
}

// Shared by direct and kept ends. The stage becomes Won before the listener and the congratulation
// run, so another end report from either is ignored.
void KiboGameManager::acceptEnd(bool cheer, DoneGameOutcome outcome) {
    stage_ = GameStage::Won;
    if (contractListener) contractListener->onDoneGame(kGameWon, cheer, outcome);
    if (isCallFromLibraryView) storeProgress();
    CongratScript::Instance()->PlayCongratAnim(cheer);
}

void KiboGameManager::storeProgress() {
    if (!game) {
        engine::Log::warning("A library lesson without its library game: no progress stored");
        return;
    }
    // The list's length is what counts: with 5 levels, adding 5 to 1, 2, 3, 4 makes the length 5,
    // so the list is cleared and saved empty. With a level count of 0 it is not cleared.
    game->levelProgress.push_back(createdLevel_);
    // Every level played: the progress starts over.
    if (gameLevelCount > 0 && static_cast<int>(game->levelProgress.size()) >= gameLevelCount)
        game->levelProgress.clear();
    PrefsExtra::SetList<int>(progressKey(*game), game->levelProgress);
}

// Turns the origin flags into the return flags. The library origin is tested first and wins if
// both are set; only a lesson with neither origin is rewarded.
void KiboGameManager::endLesson() {
    engine::Log::info("Done one Lesson, switch to another scene");
    if (isCallFromLibraryView) {
        isPlayRewardMedal = false;
        isRewardCurrLesson = false;
        isBackToLibrary = true;
        isCallFromSubLibraryView = false;
    } else if (isCallFromSubLibraryView) {
        isPlayRewardMedal = false;
        isRewardCurrLesson = false;
        isBackToLibrary = false;
        // Stays set after the lesson, unlike isCallFromLibraryView, which is cleared below for
        // every origin.
        isCallFromSubLibraryView = true;
    } else {
        isPlayRewardMedal = true;
        isRewardCurrLesson = true;
        isBackToLibrary = false;
        isCallFromSubLibraryView = false;
    }
    if (curLesson.empty()) {
        // Nothing was played: nothing is rewarded.
        isPlayRewardMedal = false;
        isRewardCurrLesson = false;
    }
    // Cleared only after the branches above have read it; from here on a late DoneGame writes no
    // progress.
    isCallFromLibraryView = false;
    game = nullptr;
    gameLevelCount = 0;
    stage_ = GameStage::None;
    startRoutine(loadMenu());
}

// Runs on the manager, which is kept across scenes, so the wait can outlast the scene being
// replaced. If the routine is dropped midway, the local ticket still ends its overlay start.
engine::Routine KiboGameManager::loadMenu() {
    HeldTicket overlay;
    overlay.begin(true);
    std::shared_ptr<engine::SceneLoad> load = world()->loadSceneAsync(kMenuScene);
    while (!load->isDone())
        co_await engine::nextFrame();
    overlay.end();
}

namespace {

// Runs one of the bundle manager's game-bundle loads on the runner and unloads the bundle after a successful
// callback; a code without a bundle fails at once, without a request.
template <class Asset, class Load>
void loadGameBundle(KiboGameManager& runner, GAME_TYPE type,
                    std::function<void(bool, std::shared_ptr<Asset>)> callBack, Load load) {
    std::optional<std::string> name = GameEnumToGameBundleName(type);
    if (!name) {
        engine::Log::warning("Game " + std::to_string(static_cast<int>(type)) + " has no bundle");
        if (callBack) callBack(false, nullptr);
        return;
    }
    // The bundle name is copied into the callback, since the local `name` is gone by the time the
    // load ends.
    runner.startRoutine(load(*AssetBundleManager::Instance(), *name,
                             [callBack, bundle = *name](bool ok, std::shared_ptr<Asset> asset) {
                                 if (callBack) callBack(ok, std::move(asset));
                                 // Unloading comes after the callback, so the receiver handles the
                                 // asset while its bundle is still loaded. A failed load unloads
                                 // nothing.
                                 if (ok) AssetBundleManager::Instance()->UnloadBundle(bundle);
                             }));
}

} // namespace

void KiboGameManager::GetGameTemplate(GAME_TYPE type, TemplateCallback callBack) {
    loadGameBundle<engine::GameObject>(*this, type, std::move(callBack),
                                       [](AssetBundleManager& m, auto name, auto done) {
                                           return m.GetBundleGameFromCacheOrDownload(name, std::move(done));
                                       });
}

// Leaves the lesson state alone and makes no run check, so the receiver must judge whether a late
// result still matters.
void KiboGameManager::GetGameLevels(GAME_TYPE type, LevelsCallback callBack, bool isCallLoadingCanvas) {
    loadGameBundle<KiboAbstractLevel>(
        *this, type, std::move(callBack), [isCallLoadingCanvas](AssetBundleManager& m, auto name, auto done) {
            return m.GetBundleGameLevelFromCacheOrDownload(name, std::move(done), isCallLoadingCanvas);
        });
}

} // namespace kibo
