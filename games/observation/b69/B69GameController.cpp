/*
 * Fills the answer places of a B69 level and runs it from the first appearance to the end.
 * SetupGameData shuffles the places and asks the library for the pictures; Solve hands them out
 * and reports ready. SetupGame then starts SetupLevel, which shows the places one by one and opens
 * answerIsAble for taps. A level that fails a check is marked through flow_, and SetupGame ends it
 * instead of showing it.
 */
#include "games/observation/b69/B69GameController.h"

#include <string>

#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "games/observation/b69/B69Answer.h"

namespace kibo {
namespace {
constexpr float kGrowSeconds = 0.5f;
constexpr engine::Vec3 kQuestionScale{1, 1, 1};
constexpr engine::Vec3 kAnswerScale{0.5f, 0.5f, 1};
constexpr double kEndAfterRightSeconds = 2.0;
} // namespace

void B69GameController::remapReferences(const engine::Remap& r) {
    r(ques);
    r(answers);
    r(defaultAnswers);
    r(xuatHien);
    r(parti);
}

void B69GameController::SetupVid(int level) {
    flow_.setupVideosFor(B69data.get(), level);
}

void B69GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    answerIsAble.close();
    // The copy must be taken before the shuffle, since SetupLevel shows the places in this order.
    defaultAnswers = answers;
    randomKeyOrder(answers, flow_.ran);
    if (xuatHien && !clips.empty()) xuatHien->setClip(pickOne(clips, flow_.ran));
    const B69CustomData* record = levelRecord<B69CustomData>(B69data.get(), level);
    // One place for the right picture and one for each wrong one: three wrong keys need four
    // places.
    if (answers.size() != record->wrongImgs.size() + 1) {
        flow_.cannotPlay("B69: one answer place per picture");
        return;
    }
    // The right key goes first, so Solve finds its picture at items[0] and the wrong ones from
    // items[1] on.
    std::vector<std::string> keys{record->correctImg};
    keys.insert(keys.end(), record->wrongImgs.begin(), record->wrongImgs.end());
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        std::move(keys), [this](const std::vector<LibraryItemPtr>& items) { Solve(items); }));
}

void B69GameController::Solve(const std::vector<LibraryItemPtr>& items) {
    // Everything is checked before any picture is set, so a missing one leaves no half-filled row.
    for (const LibraryItemPtr& item : items)
        if (!item || !item->image) {
            flow_.cannotPlay("B69: a picture is missing");
            return;
        }
    const size_t a = static_cast<size_t>(flow_.ran.index(static_cast<int>(answers.size())));
    // Next wrong picture; it moves on only at wrong places. With four places and a = 2, places 0,
    // 1 and 3 get items 1, 2 and 3, and place 2 gets item 0.
    size_t j = 1;
    for (size_t i = 0; i < items.size() && i < answers.size(); ++i) {
        engine::GameObject* answer = answers[i].get();
        auto* behaviour = answer->getComponent<B69Answer>();
        if (behaviour) behaviour->controller = this;
        if (i == a) {
            setSpriteOf(ques ? ques->findChild("img") : nullptr, items[0]->image);
            setSpriteOf(answer->findChild("img"), items[0]->image);
            if (behaviour) behaviour->isAnswer = true;
        } else {
            setSpriteOf(answer->findChild("img"), items[j++]->image);
            if (behaviour) behaviour->isAnswer = false;
        }
    }
    flow_.ready();
}

void B69GameController::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    startRoutine(SetupLevel());
}

engine::Routine B69GameController::SetupLevel() {
    if (engine::GameObject* img = ques ? ques->findChild("img") : nullptr)
        engine::tween::scale(img, kQuestionScale, kGrowSeconds);
    // Each place waits for the one before it, so four places take 4 * 0.5 = 2 s before taps open.
    for (const auto& answer : defaultAnswers) {
        if (xuatHien) xuatHien->play();
        if (engine::GameObject* img = answer->findChild("img"))
            engine::tween::scale(img, kAnswerScale, kGrowSeconds);
        co_await engine::wait(kGrowSeconds);
    }
    answerIsAble.open();
}

engine::Routine B69GameController::DoneGame() {
    return flow_.endAfter(kEndAfterRightSeconds);
}

} // namespace kibo
