/*
 * Handles a tap on a game tile: a lesson set opens in the curriculum list, while a single game
 * asks the manager for its levels and continues in the callback. There the chosen levels become a
 * lesson, the manager is filled and the game scene is loaded. The library's hand-over flag guards
 * the time between request and reply.
 */
#include "shell/menu/LibraryGameItem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/LibraryLevels.h"
#include "shell/menu/LibraryViewStateManager.h"
#include "shell/menu/SubLibraryScript.h"
#include "shell/menu/ViewManager.h"

namespace kibo {

void LibraryGameItem::awake() {
    connectClick(button, this, &LibraryGameItem::OnThisItemClick);
}

void LibraryGameItem::OnThisItemClick() {
    if (playType == PLAY_TYPE::LESSON) {
        ViewManager* vm = ViewManager::Find();
        if (SubLibraryScript* sub = vm ? vm->GetView<SubLibraryScript>() : nullptr)
            sub->OpenSubLibrary(lesson);
    } else {
        CreateSingleGameLesson();
    }
    // Saved on both paths, even when the list could not open or the tap was ignored during a
    // hand-over.
    SaveState();
}

void LibraryGameItem::SaveState() {
    LibraryScript* lib = libScrp.get();
    if (!lib) return;
    LibraryViewStateManager* state = LibraryViewStateManager::Instance();
    state->scrollGamePos = lib->gameRowPosition();
    state->selectedCategory = lib->currCategory;
}

void LibraryGameItem::CreateSingleGameLesson() {
    LibraryScript* lib = libScrp.get();
    KiboGameManager* gm = KiboGameManager::Instance();
    // One hand-over at a time: taps while a level set is on its way change nothing.
    if (!lib || !gm || !game || lib->isHandingOver()) return;
    lib->setHandingOver(true);
    // The callback gets a reference to the library and copies of the game and type instead of this
    // tile, so the tile may be gone when the reply comes.
    engine::Ref<LibraryScript> screen(lib);
    const std::shared_ptr<LibraryGame> libraryGame = game;
    const GAME_TYPE type = gameType;
    gm->GetGameLevels(
        type,
        [screen, libraryGame, type](bool ok, std::shared_ptr<KiboAbstractLevel> levels) {
            LibraryScript* lib = screen.get();
            KiboGameManager* gm = KiboGameManager::Instance();
            if (!lib || !gm) return; // the menu scene has gone meanwhile
            // A failed request and a missing level set both count as 0 levels, which gives an
            // empty order below and so shares the error path with a game without levels.
            const int count = ok && levels ? levels->LevelsCount() : 0;
            engine::Rng rng = engine::Random::make();
            const std::vector<int> order =
                libraryLessonLevels(libraryGame->levelProgress, count, libraryGame->isPlayRandomly, rng);
            if (order.empty()) {
                engine::Log::error(ok && levels ? "cant get gameLevel: the game has no level"
                                                : "cant get gameLevel");
                // Only a failure releases the flag, so that the player can tap again; on success
                // it stays set while the scene changes.
                lib->setHandingOver(false);
                KiboGameManager::ToastGameFailed();
                return;
            }
            KiboLessonInfo::Lesson lesson;
            lesson.name = libraryGame->assetName;
            // The order is kept as drawn, and a level may appear more than once when the game has
            // fewer than ten.
            for (int level : order)
                lesson.lessonList.emplace_back(type, level, true);
            // The manager has to hold the lesson, the return flags and the game before loadScene
            // is called, as they are what carries the choice over.
            gm->SetLesson(lesson);
            gm->isCallFromLibraryView = true;
            gm->isBackToLibrary = true;
            gm->game = libraryGame;
            gm->gameLevelCount = count;
            lib->world()->loadScene(kGameSceneName);
        },
        true);
}

void LibraryGameItem::remapReferences(const engine::Remap& r) {
    r(libScrp);
    r(img);
    r(text);
    r(button);
}

} // namespace kibo
