/*
 * Loads a board picture and three answers, mixes the answers' places and judges taps.
 * SetupGameData requests four library items, OnDownloadDone fills the board and answers and
 * reports ready, and SetupGame then shuffles and shows them. A tap on an answer reaches CheckWin,
 * which locks all colliders and either ends the game or unlocks them after a pause. Everything
 * relies on one fixed order: item 0 is the board, item 1 the right answer, items 2 and 3 the wrong
 * ones.
 */
#include "games/observation/b57/B57Controller.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b57/B57OnClick.h"
#include "games/observation/b57/PictureChoice.h"

namespace kibo {
namespace {
// The answers a level needs: the right picture and the two wrong ones.
constexpr size_t kAnswerCount = 3;
// Random swaps of two answer places.
constexpr int kSwaps = 2;
// The answer pictures grow to this scale over this long.
constexpr float kPictureScale = 0.5f;
constexpr float kAppearSeconds = 1.0f;
// The right tap: the word follows after this long, the end after this long again.
constexpr double kWordAfterSeconds = 1.0;
// With a word the game ends 1 + 3 = 4 s after the tap; without one it ends after 3 s.
constexpr double kEndAfterWordSeconds = 3.0;
// A wrong tap locks every answer this long.
constexpr double kWrongLockSeconds = 2.0;
// The wrong tap's blink: this many times the start width off and on, each for this long.
constexpr int kBlinks = 3;
constexpr double kBlinkStepSeconds = 0.2;
constexpr float kBlinkWidth = 0.2f;

// Gives null for an unset answer or one without a child.
engine::GameObject* pictureOf(const engine::Ref<engine::GameObject>& answer) {
    return answer && answer->childCount() > 0 ? answer->child(0) : nullptr;
}
} // namespace

void B57Controller::remapReferences(const engine::Remap& r) {
    r(Answers);
    r(Board);
}

void B57Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

// The pictures shrink to nothing here, before they are filled, so they stay unseen until
// createRandomPostion grows them.
void B57Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    showRandomBackdrop(gameObject(), bg);
    for (const auto& answer : Answers)
        if (engine::GameObject* picture = pictureOf(answer)) picture->transform().setLocalScale({0, 0, 0});
    // Checked before the request, because OnDownloadDone and createRandomPostion index the first
    // three answers without a check of their own.
    if (Answers.size() < kAnswerCount) {
        flow_.cannotPlay("B57: the template has fewer than three answers");
        return;
    }
    // The order of the keys fixes the meaning of each returned item.
    const B57CustomData* record = levelRecord<B57CustomData>(data.get(), level);
    std::vector<std::string> keys{record->NamePhoto, record->NameTrue, record->NameFalse1,
                                  record->NameFalse2};
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        std::move(keys), [this](std::vector<LibraryItemPtr> a) { OnDownloadDone(a); }));
}

// If takePictures refuses the items, nothing is filled and ready is not called from here.
void B57Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& a) {
    if (!takePictures(a, sprites, flow_)) return;
    setSpriteOf(Board.get(), sprites[0]);
    Sound = wordSound(a[1].get(), LanguageScript::current(), IndoWord::Silent);
    // Item i goes to answer i - 1, so the right picture always starts on Answers[0]; only the
    // later swap of places hides this from the child.
    for (size_t i = 1; i <= kAnswerCount; ++i) {
        engine::GameObject* answer = Answers[i - 1].get();
        if (!answer) continue;
        setSpriteOf(pictureOf(Answers[i - 1]), sprites[i]);
        answer->setName(sprites[i]->name);
        // Marked here: a wrong picture whose sprite bears the right one's name is still wrong.
        if (auto* click = answer->getComponent<B57OnClick>()) click->isRight = i == 1;
    }
    flow_.ready();
}

void B57Controller::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    createRandomPostion();
}

// Draws two index pairs and swaps the places of each. Equal indices swap nothing, so with even
// draws the right answer ends in its starting place with chance 11/27, about 41%.
void B57Controller::createRandomPostion() {
    engine::Rng& ran = engine::Random::shared();
    const int n = static_cast<int>(kAnswerCount);
    for (int s = 0; s < kSwaps; ++s) {
        const int i = ran.index(n);
        const int j = ran.index(n);
        engine::GameObject* a = Answers[static_cast<size_t>(i)].get();
        engine::GameObject* b = Answers[static_cast<size_t>(j)].get();
        if (i == j || !a || !b) continue;
        // Whole answers move, so picture, collider, ring and isRight stay together and the order
        // of Answers does not change.
        const engine::Vec3 pa = a->transform().position();
        a->transform().setPosition(b->transform().position());
        b->transform().setPosition(pa);
    }
    for (const auto& answer : Answers)
        if (engine::GameObject* picture = pictureOf(answer))
            engine::tween::scale(picture, kPictureScale, kAppearSeconds);
    SoundManager::Instance()->PlaySound(pickOne(audioRandom, ran));
}

// Runs as a routine on the tapped answer. The colliders go off before the first wait, so a second
// tap cannot start another judgement while this one is pending.
engine::Routine B57Controller::CheckWin(engine::GameObject* obj) {
    auto* click = obj ? obj->getComponent<B57OnClick>() : nullptr;
    if (!click) co_return;
    setColliders(Answers, false);
    if (click->isRight) {
        // This changes the answer's own frame sprite; the picture on its child stays.
        setSpriteOf(obj, correct);
        SoundManager::Instance()->PlayCorrectSound();
        if (Sound) {
            co_await engine::wait(kWordAfterSeconds);
            SoundManager::Instance()->PlaySound(Sound);
        }
        // The colliders are left off on this path, so no answer reacts before the end.
        co_await flow_.endAfter(kEndAfterWordSeconds);
        co_return;
    }
    // The blink runs as its own routine beside the lock. It takes 3 x (0.2 + 0.2) = 1.2 s, so the
    // ring is hidden again before the answers unlock at 2 s.
    if (auto* ring = obj->getComponent<AnswerRing>()) {
        ring->show(AnswerRing::kWrongColor);
        startRoutine(Effect(engine::Ref<AnswerRing>(ring)));
    }
    SoundManager::Instance()->PlayInCorrectSound();
    co_await engine::wait(kWrongLockSeconds);
    setColliders(Answers, true);
}

// The ring can vanish during a wait, so the reference is tested again after each one before it is
// used.
engine::Routine B57Controller::Effect(engine::Ref<AnswerRing> ring) {
    for (int i = 0; i < kBlinks && ring; ++i) {
        if (ring->line) ring->line->setStartWidth(0);
        co_await engine::wait(kBlinkStepSeconds);
        if (ring && ring->line) ring->line->setStartWidth(kBlinkWidth);
        co_await engine::wait(kBlinkStepSeconds);
    }
    if (ring) ring->hide();
}

} // namespace kibo
