/*
 * Runs a bush level from the library fetch to the end report. SetupGameData shuffles the answers
 * and asks for three items, Solve fills the answers or marks the level unplayable, and SetupGame
 * grows the answers and plays the animal sound. From then on update replays the sound after a
 * quiet spell, until takeWin sets `EndGame` and the winning answer runs ChooseCorrect, which
 * finishes in DoneGame. `soundIsAble` gates the bush taps, while `EndGame` and `checkStart` gate
 * the idle replays.
 */
#include "games/observation/b61/B61GameController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/GrowInSteps.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b61/B61Answer.h"

namespace kibo {
namespace {
// Seconds without a touch after which the animal sound plays again.
constexpr float kIdleReplaySeconds = 7.0f;
// The answers grow to this scale as they come into view.
constexpr float kAnswerShownScale = 1.0f;
// The bushes move aside in this time; the word follows after a further pause.
constexpr float kBushMoveSeconds = 1.0f;
constexpr double kPauseAfterBushesSeconds = 0.5;
// The end report follows the start of the end routine by this much.
constexpr double kEndAfterWordSeconds = 2.0;
// Names of the answers under their common parent, in the order they appear.
constexpr const char* kAnswerNames[] = {"Answer1", "Answer2", "Answer3"};
// How many library items a level names.
constexpr size_t kAnimals = 3;
} // namespace

// A reference field added to the class must be listed here too, so that a cloned game points into
// its own tree.
void B61GameController::remapReferences(const engine::Remap& r) {
    r(TV);
    r(answers);
    r(bushSound);
    r(animalSound);
}

void B61GameController::SetupVid(int level) {
    flow_.setupVideosFor(B61data.get(), level);
}

void B61GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const B61CustomData* record = levelRecord<B61CustomData>(B61data.get(), level);
    soundIsAble = false;
    if (!background.empty())
        setSpriteOf(gameObject()->findChild("BackGround"), pickOne(background, flow_.ran));
    // Solve gives the right animal to answers[0], so this shuffle is what makes its place on
    // screen random.
    randomKeyOrder(answers, flow_.ran);
    // Run on the game, so the answer is dropped when the game is gone.
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        {record->answerNameKey, record->wrongAnswer1, record->wrongAnswer2},
        [this](std::vector<LibraryItemPtr> items) { Solve(items); }));
}

// Item i goes to answers[i], and item 0 is the right animal because its key is asked for first.
// One missing item or answer makes the whole level unplayable.
void B61GameController::Solve(const std::vector<LibraryItemPtr>& items) {
    for (size_t i = 0; i < kAnimals; ++i) {
        const LibraryItemPtr item = i < items.size() ? items[i] : nullptr;
        if (!item || i >= answers.size() || !answers[i]) {
            flow_.cannotPlay();
            return;
        }
        setSpriteOf(answers[i]->findChild("img"), item->image);
        auto* behaviour = answers[i]->getComponent<B61Answer>();
        if (behaviour) behaviour->controller = this;
        // Only the right animal goes on to fill the hiding place, the sound and the word.
        if (i != 0) continue;
        engine::Log::info("Answer: " + item->keyName);
        if (TV) setSpriteOf(TV->findChild("Ani"), item->image);
        if (behaviour) behaviour->isCorrectAnswer = true;
        sound = item->objectSound;
        // Every language other than Vietnamese gets the English word.
        SoundCorrect = LanguageScript::current() == Lang::VI ? item->wordSoundVI : item->wordSoundEng;
    }
    // Cleared only after all three animals are in place; until then update starts no replay.
    EndGame = false;
    flow_.ready();
}

void B61GameController::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    checkStart = true;
    startRoutine(AnswerAppear());
}

// The answers are found by name, not taken from `answers`: that list begins with the right one,
// and growing in its order would give it away.
engine::Routine B61GameController::AnswerAppear() {
    engine::GameObject* parent = !answers.empty() && answers[0] ? answers[0]->parent() : nullptr;
    if (parent)
        for (const char* name : kAnswerNames)
            if (engine::GameObject* answer = parent->findChild(name))
                co_await growInSteps(answer, kAnswerShownScale);
    startRoutine(PlayAnimalSound());
    if (sound) co_await engine::wait(sound->length);
}

// Bush taps are locked while the clip plays. Without a clip or an output the routine leaves at
// once and they stay locked.
engine::Routine B61GameController::PlayAnimalSound() {
    soundIsAble = false;
    if (!sound || !animalSound) co_return;
    animalSound->setClip(sound);
    animalSound->play();
    co_await engine::wait(sound->length);
    soundIsAble = true;
}

void B61GameController::update() {
    engine::World* w = world();
    const auto* input = w ? w->findSystem<engine::InputSystem>() : nullptr;
    // Comes before the guard, so a touch resets the count even when no replay may start.
    if (input && input->pressedThisFrame()) timmer = 0;
    if (EndGame || !checkStart || !w) return;
    // The count starts at SetupGame, not at the end of a sound: untouched, replays come at 7 s and
    // 14 s; a touch at 18 s moves the next to 25 s.
    timmer += static_cast<float>(w->deltaTime());
    if (timmer >= kIdleReplaySeconds) {
        timmer = 0;
        startRoutine(PlayAnimalSound());
    }
}

bool B61GameController::takeWin() {
    if (!answerIsAble.takeWin()) return false;
    // Set at the tap and not left to DoneGame, or an idle replay could sound during the bushes'
    // move or the word.
    EndGame = true;
    return true;
}

// The word starts 1.0 + 0.5 = 1.5 s after the tap; with a 1.0 s word the end comes at 1.5 + 1.0 +
// 2.0 = 4.5 s. Both bushes move at once and the first wait covers them. Absent objects are
// skipped, but the waits stay.
engine::Routine B61GameController::ChooseCorrect() {
    if (bushSound) bushSound->play();
    if (TV) {
        for (const auto& [bushName, placeName] :
             {std::pair{"Bush1", "JumpPos1"}, std::pair{"Bush2", "JumpPos2"}}) {
            engine::GameObject* bush = TV->findChild(bushName);
            engine::GameObject* place = TV->findChild(placeName);
            if (bush && place)
                engine::tween::move(bush, place->transform().position(), kBushMoveSeconds)
                    .ease(engine::Ease::Flash);
        }
    }
    co_await engine::wait(kBushMoveSeconds);
    co_await engine::wait(kPauseAfterBushesSeconds);
    if (SoundCorrect) {
        SoundManager::Instance()->PlaySound(SoundCorrect);
        co_await engine::wait(SoundCorrect->length);
    }
    co_await DoneGame();
}

engine::Routine B61GameController::DoneGame() {
    EndGame = true;
    co_await flow_.endAfter(kEndAfterWordSeconds);
}

} // namespace kibo
