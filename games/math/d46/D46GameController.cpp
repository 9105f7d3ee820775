/*
 * Runs a D46 level from preparation to its end. SetupGameData checks the record, shuffles the
 * answer boards and requests the spoken answer; OnDownloadDone then reports ready. SetupGame
 * starts SetupLevel, which brings in the boards and opens the answer lock. From there a tap goes
 * through tapAnswer to Judge, which reopens the lock after a wrong board or leads to DoneGame
 * after the right one.
 */
#include "games/math/d46/D46GameController.h"

#include "engine/anim/Skeleton.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d46/D46Answer.h"

namespace kibo {
namespace {
constexpr double kStep = 0.5;
constexpr float kGrowSeconds = 0.5f;
constexpr float kBoardScale = 1.5f;
constexpr double kWordAfter = 0.5;
constexpr double kEndAfterWord = 2;
constexpr int kNumberBoards = 3;
// The boards' animation while the level plays (looped on track 0).
constexpr int kBoardAnimation = 1;

// Finds "<holder>/w" under a board. A missing board, holder or label gives null, which showOn and
// SetupLevel accept, so an incomplete tree loses a text but does not stop the level.
engine::GameObject* labelOf(engine::GameObject* obj, const char* holder) {
    engine::GameObject* h = obj ? obj->findChild(holder) : nullptr;
    return h ? h->findChild("w") : nullptr;
}

void showOn(engine::GameObject* label, const std::string& text) {
    if (!label) return;
    if (auto* t = label->getComponent<engine::TextRenderer>()) t->setText(text);
}
} // namespace

// Lists the references into the object tree so that a cloned controller points at its own boards
// and effects, not at those of the object it was copied from.
void D46GameController::remapReferences(const engine::Remap& r) {
    r(answers);
    r(defaultAn);
    r(xuatHien);
    r(partiSys);
}

engine::GameObject* D46GameController::zoneBoard(const std::string& name) const {
    engine::GameObject* zone = gameObject()->findChild("GameZone");
    return zone ? zone->findChild(name) : nullptr;
}

void D46GameController::SetupVid(int level) {
    flow_.setupVideosFor(D46data.get(), level, "");
}

void D46GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    record_ = levelRecord<D46CustomData>(D46data.get(), level);
    const size_t n = record_->nums.size();
    // n numbers need n - 1 signs between them: three numbers with one sign are refused, since 1 <
    // 2, while surplus signs are allowed and ignored. These checks are what let SetupLevel index
    // signs and boards without testing the range again.
    if (n < 2 || n > 3 || record_->daus.size() < n - 1 || record_->answers.empty() ||
        record_->answers.size() > answers.size()) {
        flow_.cannotPlay(
            "D46: the level needs 2 or 3 numbers, the signs between them and an answer per board");
        return;
    }
    if (xuatHien) xuatHien->setClip(pickOne(clips, flow_.ran));
    answerIsAble.close();
    // Must come before the shuffle, or the authored order would be lost.
    defaultAn = answers;
    // The boards are shuffled and the answers are not. Answer 0 stays the right one and goes to
    // whichever board is now first, so its place on screen varies.
    randomKeyOrder(answers, flow_.ran);
    for (int i = 1; i <= kNumberBoards; ++i)
        if (engine::GameObject* board = zoneBoard("Qv" + std::to_string(i)))
            if (auto* skeleton = board->getComponent<engine::SkeletonAnimation>())
                skeleton->setAnimation(kBoardAnimation, true);
    LibraryManager::Instance()->GetLibraryItem(this, wordKey(record_->answers[0], LanguageScript::current()),
                                               [this](LibraryItemPtr a) { OnDownloadDone(a); });
}

// Reports ready whether or not a word was found; DoneGame leaves the word out when `Sounds` is
// null.
void D46GameController::OnDownloadDone(const LibraryItemPtr& a) {
    Sounds = numberWordSound(a.get(), LanguageScript::current());
    flow_.ready();
}

void D46GameController::SetupGame(int level) {
    flow_.playOrEnd(*this, SetupLevel(level));
}

// Each number or sign takes one step of 0.5 s. With two numbers, "Qv1" comes at 0, "pt1" at 0.5,
// "Qv2" at 1.0 and the answer boards together at 1.5.
engine::Routine D46GameController::SetupLevel(int) {
    const auto comeIn = [this](engine::GameObject* label, const std::string& text) {
        if (xuatHien) xuatHien->play();
        if (!label) return;
        showOn(label, text);
        engine::tween::scale(label, engine::Vec3{1, 1, 1}, kGrowSeconds);
    };
    const size_t n = record_->nums.size();
    for (size_t i = 1; i <= n; ++i) {
        comeIn(labelOf(zoneBoard("Qv" + std::to_string(i)), "board"), record_->nums[i - 1]);
        co_await engine::wait(kStep);
        // No sign follows the last number. The break stands after the wait, so the answer boards
        // still come half a second later.
        if (i == n) break;
        comeIn(labelOf(zoneBoard("pt" + std::to_string(i)), "board"), record_->daus[i - 1]);
        co_await engine::wait(kStep);
    }
    for (size_t k = 0; k < record_->answers.size(); ++k) {
        engine::GameObject* board = answers[k].get();
        showOn(labelOf(board, "content"), record_->answers[k]);
        if (auto* a = board->getComponent<D46Answer>()) a->isAnswer = k == 0;
    }
    if (xuatHien) xuatHien->play();
    for (auto& board : defaultAn)
        if (board) engine::tween::scale(board.get(), engine::Vec3{kBoardScale, kBoardScale, 1}, kGrowSeconds);
    // Opened as the boards begin to grow, so a tap counts during the 0.5 s of growth.
    answerIsAble.open();
}

void D46GameController::tapAnswer(D46Answer& board) {
    if (!answerIsAble.isOpen()) return;
    // Closed before the routine starts, so that a second tap cannot be judged while the first is
    // still in its pause.
    answerIsAble.close();
    board.startRoutine(Judge(engine::Ref<D46Answer>(&board)));
}

engine::Routine D46GameController::Judge(engine::Ref<D46Answer> board) {
    const float pause = board->duration;
    if (!board->isAnswer) {
        SoundManager::Instance()->PlayInCorrectSound();
        co_await engine::wait(pause);
        answerIsAble.reopen();
        co_return;
    }
    // Ends tapping for this level: unlike the wrong branch, nothing reopens the lock from here on.
    answerIsAble.takeWin();
    if (partiSys) {
        const engine::Vec3 at = board->transform().position();
        // Takes x and y from the board but keeps the effect's own z, so its depth in the scene
        // does not change.
        partiSys->transform().setPosition({at.x, at.y, partiSys->transform().position().z});
        if (auto* effect = partiSys->getComponent<engine::ParticleEffect>()) effect->play();
    }
    SoundManager::Instance()->PlayCorrectSound();
    co_await engine::wait(pause);
    // The board is tested again because it may have gone away during the pause.
    if (board) board->startRoutine(DoneGame());
}

// Adds to Judge's pause: with a word of 1.25 s, 0.5 + 1.25 + 2 = 3.75 s; without a word, just 2 s.
engine::Routine D46GameController::DoneGame() {
    if (Sounds) {
        co_await engine::wait(kWordAfter);
        SoundManager::Instance()->PlaySound(Sounds);
        co_await engine::wait(Sounds->length);
    }
    co_await flow_.endAfter(kEndAfterWord);
}

} // namespace kibo
