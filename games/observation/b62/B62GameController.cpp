/*
 * Prepares a level of the pipe game: its record picks the layout to show and the container that
 * counts as right, then the answer lock opens. A level that fails a check is marked unplayable and
 * ended by SetupGame.
 */
#include "games/observation/b62/B62GameController.h"

#include "engine/anim/Skeleton.h"
#include "framework/games/LevelGuard.h"
#include "games/observation/b62/B62Answer.h"

namespace kibo {
namespace {
constexpr int kIdle = 1;
constexpr double kEndAfterRightSeconds = 2.0;
} // namespace

void B62GameController::remapReferences(const engine::Remap& r) {
    r(Answers);
    r(pipes);
    r(ani);
}

void B62GameController::SetupVid(int level) {
    flow_.setupVideosFor(B62data.get(), level);
}

void B62GameController::SetupGameData(int level) {
    // Done before the checks, so the figure idles even when the level cannot be played.
    if (auto* figure = ani ? ani->getComponent<engine::SkeletonAnimation>() : nullptr)
        figure->setAnimation(kIdle, true);
    if (flow_.readyIfCannotPlay()) return;
    const H62CustomData* record = levelRecord<H62CustomData>(B62data.get(), level);
    engine::GameObject* layout = pipes && !record->pipes.empty() ? pipes->findChild(record->pipes) : nullptr;
    if (!layout) {
        flow_.cannotPlay("B62: the level names no pipe layout");
        return;
    }
    // correctIdx counts from 1: with three containers 1 to 3 pass, while 0 and 4 do not.
    if (record->correctIdx < 1 || record->correctIdx > static_cast<int>(Answers.size())) {
        flow_.cannotPlay("B62: the right container lies outside the containers");
        return;
    }
    // Both checks are behind, so an unplayable level shows no layout and keeps its lock closed.
    layout->setActive(true);
    correctIdx = record->correctIdx;
    for (size_t i = 0; i < Answers.size(); ++i)
        if (auto* answer = Answers[i]->getComponent<B62Answer>()) {
            answer->isAnswer = correctIdx == static_cast<int>(i) + 1;
            answer->controller = this;
        }
    answerIsAble.open();
    flow_.ready();
}

void B62GameController::SetupGame(int) {
    flow_.endIfCannotPlay();
}

engine::Routine B62GameController::DoneGame() {
    return flow_.endAfter(kEndAfterRightSeconds);
}

} // namespace kibo
