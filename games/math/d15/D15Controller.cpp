/*
 * Prepares a D15 level and ends it; the drawing between is the pen's work. SetupGameData checks
 * the record, copies its dots and requests the picture and number words, which OnDownloadDone
 * stores before reporting ready. SetupGame then makes the dots tappable and starts the pen, which
 * calls back PlaySound for each dot reached and WinGame after the last.
 */
#include "games/math/d15/D15Controller.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Sprites.h"
#include "games/math/d15/D15Click.h"
#include "games/math/d15/D15Drag.h"

namespace kibo {
namespace {
constexpr double kWordDelay = 0.75;
constexpr float kPictureScale = 1.3f;
constexpr float kGrowSeconds = 1;
constexpr double kEndAfterWin = 3;
constexpr int kFewestDots = 2;
} // namespace

void D15Controller::remapReferences(const engine::Remap& r) {
    r(Sprite);
    r(PosSpam);
}

// Found by position, not by name: anything else put under the root must come after the pen.
D15Drag* D15Controller::pen() const {
    engine::GameObject* first = gameObject()->childCount() > 0 ? gameObject()->child(0) : nullptr;
    return first ? first->getComponent<D15Drag>() : nullptr;
}

void D15Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void D15Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const D15CustomData* record = levelRecord<D15CustomData>(data.get(), level);
    // One dot has no line to draw and would never end.
    if (!record->SpamPos || record->SpamPos->childCount() < kFewestDots || !pen() || !Sprite) {
        flow_.cannotPlay("D15: the level needs a dot template of two dots or more");
        return;
    }
    // Keeps the picture hidden, empty and at scale 0, until WinGame shows it.
    if (auto* picture = Sprite->getComponent<engine::SpriteRenderer>()) picture->clearSprite();
    Sprite->transform().setLocalScale({0, 0, 0});
    std::vector<std::string> texts;
    // Three dots give "1", "2" and "3", the same texts the pen later passes to PlaySound.
    for (int n = 1; n <= record->SpamPos->childCount(); ++n)
        texts.push_back(std::to_string(n));
    words.setTexts(texts);
    const Lang lang = LanguageScript::current();
    // The picture's key goes first and the words follow; OnDownloadDone splits the result by this
    // order.
    std::vector<std::string> keys{record->nameItem};
    for (const std::string& key : words.keys(lang))
        keys.push_back(key);
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        keys, [this](std::vector<LibraryItemPtr> a) { OnDownloadDone(a); }));
    PosSpam = engine::instantiate(*record->SpamPos, gameObject());
}

void D15Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& a) {
    if (!a.empty() && a.front()) {
        DoneGame = a.front()->image;
        words.takeLibraryWords(std::vector<LibraryItemPtr>(a.begin() + 1, a.end()),
                               LanguageScript::current());
    } else {
        engine::Log::info("Chua co anh");
    }
    // Reported in both cases, so a missing picture does not hold up the start.
    flow_.ready();
}

void D15Controller::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    D15Drag* drag = pen();
    for (int i = 0; i < PosSpam->childCount(); ++i) {
        engine::GameObject* dot = PosSpam->child(i);
        dot->addComponent<D15Click>()->d15Drag = drag;
        // The label shows the object's name, which is also what the pen reads as the dot's number.
        if (engine::GameObject* label = dot->childCount() > 0 ? dot->child(0) : nullptr)
            if (auto* text = label->getComponent<engine::TextRenderer>()) text->setText(dot->name());
    }
    // Comes last, since it opens the pen to input and reads the copied dots.
    drag->StartGame();
}

engine::Routine D15Controller::PlaySound(std::string NameSound) const {
    return words.say(NameSound, kWordDelay);
}

engine::Routine D15Controller::WinGame() {
    setSpriteOf(Sprite.get(), DoneGame);
    // Growing takes the first second, which leaves two of the three seconds to look at the
    // picture.
    engine::tween::scale(Sprite.get(), kPictureScale, kGrowSeconds);
    co_await flow_.endAfter(kEndAfterWin);
}

} // namespace kibo
