/*
 * Runs a level from its record to the end report. SetupGameData marks a level it cannot serve, and
 * SetupGame has to follow it, since it ends a marked level and otherwise relies on those checks.
 * During play update sounds the prompt when counter falls due, while the bubbles call pushPrompt
 * and takeWin. A win sets won_, which stops the prompt, and the winning bubble then starts
 * ChooseCorrect.
 */
#include "games/logic/c30/C30GameController.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c30/C30Answer.h"

namespace kibo {
namespace {
// The prompt comes this long after play starts, after the last tap and after itself.
constexpr float kPromptSeconds = 5.0f;
// Bubbles of a level, and the one kept free for the right tail.
constexpr int kBubbles = 4;
// The raccoon's skeleton lists its two animations the other way round.
constexpr const char* kSwappedAnimal = "raccoon";
// The end: a pause, the word and a pause after it, then the happy animation and this long after it.
constexpr double kBeforeWordSeconds = 0.75;
constexpr double kAfterWordSeconds = 0.5;
constexpr double kAfterHappySeconds = 2.0;

// Lowers the case of the asset's name but not of the key, so the key must come from animalKey. The
// first match wins, and the pointer leads into the list itself, so it holds only until the list is
// changed or reordered.
template <class Asset> const Asset* namedLike(const std::vector<Asset>& list, const std::string& key) {
    for (const Asset& a : list)
        if (a && animalKey(a->name) == key) return &a;
    return nullptr;
}
} // namespace

// Takes tails in order, but once one place is left it skips wrong tails until the right one has
// been dealt. For "cat" in dog, cow, fox, pig, cat, owl it takes 0, 1 and 2, skips 3 and takes 4.
// If the right tail is absent, the result is one entry short.
std::vector<int> dealTails(const std::vector<std::string>& tails, const std::string& right, int bubbles) {
    std::vector<int> dealt;
    bool rightDealt = false;
    const std::string key = animalKey(right);
    for (size_t t = 0; t < tails.size() && static_cast<int>(dealt.size()) < bubbles; ++t) {
        const bool isRight = animalKey(tails[t]) == key;
        if (rightDealt || isRight || static_cast<int>(dealt.size()) < bubbles - 1) {
            dealt.push_back(static_cast<int>(t));
            rightDealt = rightDealt || isRight;
        }
    }
    return dealt;
}

void C30GameController::remapReferences(const engine::Remap& r) {
    r(ani);
    r(animal);
    r(answers);
    r(animalSound);
}

void C30GameController::SetupVid(int level) {
    flow_.setupVideosFor(C30data.get(), level, "");
}

void C30GameController::SetupGameData(int level) {
    // A record the game cannot serve: no animal of that name, no sound or tail for it, or fewer than four
    // tails (there would be no right bubble, or an empty one).
    if (const C30CustomData* record = levelRecord<C30CustomData>(C30data.get(), level)) {
        const std::string key = animalKey(record->result);
        const bool served = ani && ani->findChild(key) && namedLike(tails, key) && namedLike(sounds, key) &&
                            tails.size() >= static_cast<size_t>(kBubbles) && answers.size() == kBubbles;
        // This only marks the level. Ready is still reported below, and the end comes from
        // endIfCannotPlay in SetupGame.
        if (!served) flow_.markCannotPlay("no animal, tail or sound for \"" + record->result + "\"");
    }
    flow_.ready();
}

void C30GameController::SetupGame(int level) {
    answerIsAble = true;
    if (flow_.endIfCannotPlay()) return;
    const std::string key = animalKey(levelRecord<C30CustomData>(C30data.get(), level)->result);
    // The child and the clip found by this key are used unchecked, because a level lacking either
    // was marked in SetupGameData and has returned above.
    animal = ani->findChild(key);
    animal->setActive(true);
    if (key == kSwappedAnimal) {
        firstIdx = 1;
        lastIdx = 0;
    }
    if (animalSound) animalSound->setClip(*namedLike(sounds, key));
    if (auto* skeleton = animal->getComponent<engine::SkeletonAnimation>())
        skeleton->setAnimation(firstIdx, true);

    // Chance lies in these two shuffles; dealTails draws nothing. The bubbles need their own: of
    // six tails, a right one shuffled to any of the last three places is dealt to the fourth
    // entry, which would otherwise be the same bubble each time.
    randomKeyOrder(answers, flow_.ran);
    randomKeyOrder(tails, flow_.ran);
    std::vector<std::string> names;
    for (const SpritePtr& tail : tails)
        names.push_back(tail->name);
    const std::vector<int> dealt = dealTails(names, key, kBubbles);
    for (size_t k = 0; k < dealt.size() && k < answers.size(); ++k) {
        const SpritePtr& tail = tails[static_cast<size_t>(dealt[k])];
        setSpriteOf(answers[k]->findChild("img"), tail);
        if (auto* bubble = answers[k]->getComponent<C30Answer>())
            bubble->isAnswer = animalKey(tail->name) == key;
    }
    counter = static_cast<float>(world()->time()) + kPromptSeconds;
    // The routine gets its values as parameters, which are copied into the coroutine's frame.
    // Captures would live in the lambda object, which is gone after this statement while the fetch
    // is still waiting.
    startRoutine([](C30GameController* self, std::string key) -> engine::Routine {
        self->OnDownloadDone(co_await fetchLibraryItem(self, key));
    }(this, key));
}

void C30GameController::OnDownloadDone(LibraryItemPtr item) {
    // ChooseCorrect looks at Sound after its first pause, so a word that arrives later than that
    // is not spoken.
    Sound = wordSound(item.get(), LanguageScript::current(), IndoWord::Silent);
}

void C30GameController::update() {
    engine::World* w = world();
    if (!w || won_ || w->time() < counter) return;
    if (animalSound) animalSound->play();
    counter = static_cast<float>(w->time()) + kPromptSeconds;
}

void C30GameController::pushPrompt() {
    if (won_) return;
    if (engine::World* w = world()) counter = static_cast<float>(w->time()) + kPromptSeconds;
}

// Returns true at most once, so the end is started once. While a wrong bubble flashes,
// answerIsAble is false and a win is refused as well.
bool C30GameController::takeWin() {
    if (won_ || !answerIsAble) return false;
    won_ = true;
    answerIsAble = false;
    return true;
}

engine::Routine C30GameController::ChooseCorrect() {
    co_await engine::wait(kBeforeWordSeconds);
    if (Sound) {
        SoundManager::Instance()->PlaySound(Sound);
        co_await engine::wait(Sound->length + kAfterWordSeconds);
    }
    if (animalSound) animalSound->play();
    answerIsAble = false;
    float happy = 0;
    if (auto* skeleton = animal ? animal->getComponent<engine::SkeletonAnimation>() : nullptr) {
        skeleton->setAnimation(lastIdx, true);
        happy = skeleton->duration(lastIdx);
    }
    // With a word of 1.2 s and a happy animation of 1.5 s, the end comes 0.75 + 1.7 + 1.5 + 2 =
    // 5.95 s after the tap.
    co_await engine::wait(happy + kAfterHappySeconds);
    flow_.end();
}

} // namespace kibo
