/*
 * Sets up and ends a round of missing numbers. SetupGameData marks an unplayable count before
 * SetupGame runs, and SetupGame relies on that mark when it reads the record. It prepares the
 * numbers and the box order, then SetupLevel displays them, writes the cards one by one and opens
 * the shared lock last.
 */
#include "games/logic/c37/C37GameController.h"

#include <algorithm>
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/RandomOrder.h"
#include "games/logic/c37/C37Answer.h"

namespace kibo {
namespace {
// Records may leave out 1 to 8 of the nine numbers: 0 or 9 leaves no wrong card possible, and more reads
// past the nine.
constexpr int kLeastMissing = 1;
constexpr int kMostMissing = 8;
// The boxes grow in this time; each number is written on a card this far apart.
constexpr float kGrowSeconds = 1.0f;
constexpr double kWriteSeconds = 0.3;
// The right card is the first or the second.
constexpr int kRightPlaces = 2;
// Wrong sets drawn before one that differs from the missing set is given up on (never reached for 1 to 8).
constexpr int kMostDraws = 1000;
constexpr double kEndAfterSeconds = 2.0;

} // namespace

void C37GameController::remapReferences(const engine::Remap& r) {
    r(boxs);
    r(answers);
    r(goSo);
}

void C37GameController::SetupVid(int level) {
    flow_.setupVideosFor(C37data.get(), level, "");
}

void C37GameController::SetupGameData(int level) {
    if (const C37CustomData* record = levelRecord<C37CustomData>(C37data.get(), level);
        record && (record->numLoss < kLeastMissing || record->numLoss > kMostMissing))
        flow_.markCannotPlay("numLoss lies outside 1 to 8");
    flow_.ready();
}

void C37GameController::SetupGame(int level) {
    // The lines below use the record without a null test, so this return has to come first.
    if (flow_.endIfCannotPlay()) return;
    const C37CustomData* record = levelRecord<C37CustomData>(C37data.get(), level);
    numLos = record->numLoss;
    numStart = record->start;
    offset = 1;
    numsHave.clear();
    // numStart moves along with the loop: a start of 8 stores 8 to 16 and leaves numStart at 17.
    for (int i = 0; i < maxNum; ++i, numStart += offset)
        numsHave.push_back(numStart);
    // Shuffling a copy keeps numsHave ascending; the first numLos entries of the copy become the
    // missing numbers.
    std::vector<int> order = numsHave;
    randomKeyOrder(order, flow_.ran);
    numsLoss.assign(order.begin(), order.begin() + numLos);
    randomKeyOrder(boxs, flow_.ran);
    startRoutine(SetupLevel());
}

std::vector<int> C37GameController::drawSet() {
    std::vector<int> order = numsHave;
    randomKeyOrder(order, flow_.ran);
    std::vector<int> set(order.begin(), order.begin() + numLos);
    std::sort(set.begin(), set.end());
    return set;
}

// The vector is taken by value, so the routine owns its numbers across the waits. Numbers are
// appended without a separator: 8 and 12 read "812".
engine::Routine C37GameController::writeCard(engine::GameObject* card, std::vector<int> numbers) {
    engine::GameObject* list = card->findChild("nums");
    auto* text = list ? list->getComponent<engine::TextRenderer>() : nullptr;
    for (int n : numbers) {
        if (goSo) goSo->play();
        if (text) text->setText(text->text() + std::to_string(n));
        co_await engine::wait(kWriteSeconds);
    }
}

engine::Routine C37GameController::SetupLevel() {
    for (size_t i = 0; i < numsHave.size() && i < boxs.size(); ++i) {
        // A missing number's box is skipped and keeps the text it was built with.
        if (std::find(numsLoss.begin(), numsLoss.end(), numsHave[i]) != numsLoss.end()) continue;
        engine::GameObject* num = boxs[i]->findChild("num");
        if (auto* t = num ? num->getComponent<engine::TextRenderer>() : nullptr)
            t->setText(std::to_string(numsHave[i]));
    }
    // The growth is not awaited, so the first card is being written while the boxes still grow.
    for (const auto& box : boxs)
        engine::tween::scale(box, 1.0f, kGrowSeconds).ease(engine::Ease::OutElastic);
    const int right = flow_.ran.index(kRightPlaces);
    std::vector<int> missing = numsLoss;
    std::sort(missing.begin(), missing.end());
    for (size_t i = 0; i < answers.size(); ++i) {
        // Both lists are sorted, so comparing them compares the sets; a wrong card is redrawn
        // while it equals the missing set.
        std::vector<int> numbers = missing;
        if (static_cast<int>(i) != right)
            for (int draw = 0; draw < kMostDraws && numbers == missing; ++draw)
                numbers = drawSet();
        co_await writeCard(answers[i].get(), numbers);
        if (auto* a = answers[i]->getComponent<C37Answer>())
            a->isCorrectAnswer = static_cast<int>(i) == right;
    }
    // The lock opens after the loop has set the cards' isCorrectAnswer flags, so a tap cannot meet
    // a flag that is still unset.
    answerIsAble.open();
}

engine::Routine C37GameController::DoneGame() {
    return flow_.endAfter(kEndAfterSeconds);
}

} // namespace kibo
