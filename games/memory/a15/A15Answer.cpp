#include "games/memory/a15/A15Answer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/sound/SoundManager.h"
#include "games/memory/a15/A15GameController.h"

namespace kibo {
namespace {
// Answer taps stay closed this long after a wrong one.
constexpr double kWrongPauseSeconds = 0.5;
// The picture shows again this long after a tap on the silhouette.
constexpr double kWatchSeconds = 2.0;
} // namespace

bool A15Answer::acceptsTap() const {
    return controller && controller->answerIsAble.isOpen();
}

void A15Answer::onTap() {
    if (isCorrectAnswer && controller->answerIsAble.takeWin()) {
        startRoutine(Correct());
        return;
    }
    controller->answerIsAble.close();
    startRoutine(Wrong());
}

engine::Routine A15Answer::Correct() {
    SoundManager::Instance()->PlayCorrectSound();
    if (engine::GameObject* img = gameObject()->findChild("img"))
        if (auto* sprite = img->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
    controller->fadeLevelImg(false);
    co_await engine::wait(kA15FadeSeconds);
    startRoutine(controller->DoneGame());
}

engine::Routine A15Answer::Wrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    co_await engine::wait(kWrongPauseSeconds);
    controller->answerIsAble.reopen();
}

bool A15ItemWatch::acceptsTap() const {
    // Once the right answer is found the picture stays revealed.
    return controller && !controller->isWatching && !controller->answerIsAble.isWon();
}

engine::Routine A15ItemWatch::WatchAgain() {
    A15GameController* game = controller.get();
    if (game->hien) game->hien->play();
    game->isWatching = true;
    game->fadeLevelImg(false);
    co_await engine::wait(kWatchSeconds);
    // A right answer meanwhile has revealed the picture for good: it is not hidden again.
    if (!game->answerIsAble.isWon()) {
        if (game->an) game->an->play();
        game->fadeLevelImg(true);
    }
    co_await engine::wait(kA15FadeSeconds);
    game->isWatching = false;
}

} // namespace kibo
