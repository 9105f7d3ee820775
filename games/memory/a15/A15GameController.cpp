/*
 * Runs a level of A15 from its key list to the end report. SetupGameData checks the record and
 * shuts off taps, then DowloadData fetches the pictures and Solve deals them out to the slots.
 * SetupGame hands Effect to the flow, which shows the picture, blackens it and pops up the
 * answers. An answer tap needs both the open lock and enabled colliders, and the two are switched
 * on at different moments. The tap components call back into fadeLevelImg and DoneGame.
 */
#include "games/memory/a15/A15GameController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "games/memory/a15/A15Answer.h"

namespace kibo {
namespace {
// The picture is on show this long before it turns black.
constexpr double kShowSeconds = 4.0;
// Each answer pops up to this scale in this time, the next one after the same pause.
constexpr engine::Vec3 kShownAnswerScale{0.6f, 0.6f, 1};
constexpr float kPopSeconds = 0.5f;
constexpr double kPopStepSeconds = 0.5;
// The end report follows the right answer's reveal by this much.
constexpr double kEndAfterRevealSeconds = 2.0;
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// A level needs a choice.
constexpr size_t kFewestAnswers = 2;
} // namespace

// A new Ref field must be listed here too, or it is left out of the remapping.
void A15GameController::remapReferences(const engine::Remap& r) {
    r(levelImg);
    r(answers);
    r(hien);
    r(an);
}

void A15GameController::SetupVid(int level) {
    flow_.setupVideosFor(A15data.get(), level);
}

// Returns an empty text when the level can be played, otherwise the reason. Later code uses the
// large picture's renderer, "img" and A15Answer without checking them again, and relies on this
// having passed.
std::string A15GameController::whyUnplayable(const A15CustomData& record) const {
    if (!levelImg || !levelImg->getComponent<engine::SpriteRenderer>())
        return "A15: the template lacks the large picture";
    for (const auto& slot : answers)
        if (!slot || !slot->findChild("img") || !slot->getComponent<A15Answer>())
            return "A15: an answer slot lacks its picture or A15Answer";
    // Solve uses one index for pictures and slots, so the counts must be equal: four slots need
    // exactly four keys.
    if (answers.size() < kFewestAnswers || record.imgKeys.size() != answers.size())
        return "A15: a level needs one key per answer slot (" + std::to_string(answers.size()) + "), not " +
               std::to_string(record.imgKeys.size());
    return {};
}

void A15GameController::setAnswerCollidersEnabled(bool on) {
    for (const auto& slot : answers)
        if (slot)
            if (auto* collider = slot->getComponent<engine::Collider>()) collider->setEnabled(on);
}

void A15GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const A15CustomData* record = levelRecord<A15CustomData>(A15data.get(), level);
    if (const std::string why = whyUnplayable(*record); !why.empty()) {
        flow_.cannotPlay(why);
        return;
    }
    answerIsAble.close();
    // Blocks taps on the large picture until Effect has turned it black.
    isWatching = true;
    setAnswerCollidersEnabled(false);
    startRoutine(DowloadData(record->imgKeys));
}

// The keys are taken by value, so the routine owns them while it waits and does not depend on the
// caller's record.
engine::Routine A15GameController::DowloadData(std::vector<std::string> keys) {
    co_await LibraryManager::Instance()->GetLibraryItems(
        std::move(keys), [this](std::vector<LibraryItemPtr> found) { Solve(std::move(found)); });
    // Answers are still out of reach here, since their colliders stay off until Effect ends.
    answerIsAble.open();
}

void A15GameController::Solve(std::vector<LibraryItemPtr> found) {
    // Shuffled first, then the winner is drawn: with k = 2, the third slot is right and its
    // picture also becomes the large one.
    randomKeyOrder(found, flow_.ran);
    const int k = flow_.ran.index(static_cast<int>(found.size()));
    for (size_t i = 0; i < found.size(); ++i) {
        const LibraryItemPtr& item = found[i];
        if (!item) {
            flow_.cannotPlay("A15: an answer picture is missing from the library");
            return;
        }
        const bool right = static_cast<int>(i) == k;
        if (right) {
            engine::Log::info("Answer: " + item->keyName);
            setSpriteOf(levelImg.get(), item->image);
        }
        setSpriteOf(answers[i]->findChild("img"), item->image);
        // Written for wrong slots as well, so no slot keeps an old mark.
        answers[i]->getComponent<A15Answer>()->isCorrectAnswer = right;
    }
    flow_.ready();
}

void A15GameController::SetupGame(int) {
    flow_.playOrEnd(*this, Effect());
}

void A15GameController::fadeLevelImg(bool black) {
    auto* sprite = levelImg->getComponent<engine::SpriteRenderer>();
    // A fade may start while another runs, such as a right answer during the return to black; two
    // colour tweens would fight over the sprite.
    engine::tween::kill(levelImg, engine::tween::Channel::Color);
    engine::tween::color(sprite, black ? kBlack : kWhite, kA15FadeSeconds).ease(engine::Ease::Flash);
}

engine::Routine A15GameController::Effect() {
    co_await engine::wait(kShowSeconds);
    if (an) an->play();
    fadeLevelImg(true);
    co_await engine::wait(kA15FadeSeconds);
    isWatching = false;
    // Added only now, so the picture takes no taps during the show, and only if absent, so a
    // second run does not add another.
    if (!levelImg->getComponent<engine::BoxCollider>()) {
        const auto* sprite = levelImg->getComponent<engine::SpriteRenderer>();
        levelImg->addComponent<engine::BoxCollider>(sprite->size());
    }
    for (const auto& slot : answers) {
        if (hien) hien->play();
        engine::tween::scale(slot->findChild("img"), kShownAnswerScale, kPopSeconds)
            .ease(engine::Ease::Flash);
        co_await engine::wait(kPopStepSeconds);
    }
    // With four slots this comes 4 + 0.5 + 4 * 0.5 = 6.5 seconds after the start, when the last
    // pop-up is complete.
    setAnswerCollidersEnabled(true);
}

// Started after the reveal's 0.5 seconds, so the end falls about 2.5 seconds after the tap.
engine::Routine A15GameController::DoneGame() {
    return flow_.endAfter(kEndAfterRevealSeconds);
}

} // namespace kibo
