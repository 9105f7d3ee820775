/*
 * Runs a numeral tracing level from loading to the spoken word. SetupGameData checks the level and
 * fetches the word, and flow_ hears that the data is ready only when that answer is in. SetupGame
 * then hands the templates to the board, which shows them one by one. Each templateTraced call
 * moves the board's counter on and starts either the next template or the ending.
 */
#include "games/math/d23/D23GameController.h"

#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"

namespace kibo {
namespace {
constexpr double kNextTemplateSeconds = 1;
constexpr double kWordAfter = 1;
constexpr double kEndAfterWord = 2;
constexpr double kEndWithoutWord = 2;
} // namespace

void D23GameController::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void D23GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const D23CustomData* record = levelRecord<D23CustomData>(data.get(), level);
    // A template without words, or a word without strokes, would leave the pens without a stroke.
    if (!board || !board->pointer || !board->pointertut || !record->canBeTraced()) {
        // SetupGame asks flow_ first and returns for such a level, so it does not reach the board,
        // which may be null here.
        flow_.cannotPlay("D23: the level has no templates of words and strokes");
        return;
    }
    startRoutine(fetchWord(wordKey(record->Number, LanguageScript::current())));
}

// The key is taken by value because the routine outlives the call that starts it; a reference to
// the caller's temporary would dangle after the first wait.
engine::Routine D23GameController::fetchWord(std::string key) {
    LibraryItemPtr item = co_await fetchLibraryItem(this, key);
    OnDownloadDone(item);
}

void D23GameController::OnDownloadDone(const LibraryItemPtr& item) {
    // The clip may be empty when there is no word. The level is still reported ready and just ends
    // without speech.
    audiosNumber = numberWordSound(item.get(), LanguageScript::current());
    flow_.ready();
}

void D23GameController::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    const D23CustomData* record = levelRecord<D23CustomData>(data.get(), level);
    board->templateList = record->templates;
    board->templateCounter = 0;
    board->setGame(this);
    SetupNewTemplate();
}

void D23GameController::SetupNewTemplate() {
    board->SetupNewTemplate();
}

void D23GameController::templateTraced(TracingPen&) {
    // Counted before the comparison: with two templates the first call gives 1 < 2 and shows the
    // next, the second gives 2 and ends the game.
    ++board->templateCounter;
    if (board->templateCounter < static_cast<int>(board->templateList.size()))
        startRoutine(nextTemplateAfter(kNextTemplateSeconds));
    else
        startRoutine(IEDoneGame2());
}

engine::Routine D23GameController::nextTemplateAfter(double seconds) {
    co_await engine::wait(seconds);
    SetupNewTemplate();
}

void D23GameController::penPressed(TracingPen& pen, engine::Vec3) {
    SoundManager::Instance()->PlaySound(pen.click);
}

engine::Routine D23GameController::IEDoneGame2() {
    // The pen is stopped and hidden before the waits, so nothing more is drawn while the word
    // plays.
    if (TracingPen* pen = pointer()) {
        pen->isDrawable = false;
        pen->showPicture(false);
    }
    if (!audiosNumber) {
        co_await flow_.endAfter(kEndWithoutWord);
        co_return;
    }
    co_await engine::wait(kWordAfter);
    SoundManager::Instance()->PlaySound(audiosNumber);
    // A word of 1.5 s makes the ending 1 + 1.5 + 2 = 4.5 s long; without a word it is 2 s.
    co_await flow_.endAfter(audiosNumber->length + kEndAfterWord);
}

} // namespace kibo
