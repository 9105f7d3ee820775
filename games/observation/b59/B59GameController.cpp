/*
 * Runs a level from picture fetch to end report. SetupGameData shuffles the answers and starts the
 * fetch, Solve stores the picture and raises `loadIdx`, and the next update builds the board and
 * starts the answers' entrance. This chain does not wait for SetupGame, so the board can be
 * complete and tappable while the intro plays. A right tap comes back through takeWin, which
 * starts the delayed end.
 */
#include "games/observation/b59/B59GameController.h"

#include "engine/core/Log.h"
#include "framework/games/GrowInSteps.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/Pick.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "games/observation/b59/B59Answer.h"

namespace kibo {
namespace {
// The answers grow to this scale as they come into view.
constexpr float kAnswerShownScale = 1.1f;
// The end report follows the right answer by this much.
constexpr double kEndAfterRightSeconds = 2.0;
// Names of the answers under their common parent, in the order they appear.
constexpr const char* kAnswerNames[] = {"Answer1", "Answer2", "Answer3", "Answer4"};

void multiplyScale(engine::GameObject* obj, float factor) {
    if (!obj) return;
    const engine::Vec3 s = obj->transform().localScale();
    obj->transform().setLocalScale({s.x * factor, s.y * factor, s.z * factor});
}
} // namespace

// These are the references into the object tree. A new Ref member belongs here too, or a copied
// controller would keep pointing at the source's objects.
void B59GameController::remapReferences(const engine::Remap& r) {
    r(TV);
    r(answers);
    r(amXuatHien);
}

void B59GameController::SetupVid(int level) {
    // Beyond the set this game reports ready here, before SetupGameData.
    if (!flow_.setupVideosFor(B59data.get(), level)) flow_.ready();
}

void B59GameController::SetupGameData(int level) {
    if (!background.empty())
        setSpriteOf(gameObject()->findChild("BackGround"), pickOne(background, flow_.ran));
    // Sizes go by list position, so shuffling the list is what gives the answers different sizes
    // from one play to the next. The objects themselves do not move.
    randomKeyOrder(answers, flow_.ran);
    // This has to precede the record lookup, because the result is dereferenced without a null
    // check.
    if (flow_.checkGame()) return;
    const B59CustomData* record = levelRecord<B59CustomData>(B59data.get(), level);
    engine::Log::info(record->imgNameKey);
    startRoutine(fetchPicture(record->imgNameKey));
}

engine::Routine B59GameController::fetchPicture(std::string key) {
    Solve(co_await fetchLibraryItem(this, std::move(key)));
}

void B59GameController::Solve(LibraryItemPtr item) {
    if (!item) {
        engine::Log::error("Can't Dowload Asset!");
        flow_.cannotPlay();
        return;
    }
    if (!item->image) {
        flow_.cannotPlay();
        return;
    }
    // The picture is stored before `loadIdx` rises, since update takes the value 1 as leave to
    // build with `img`.
    img = item->image;
    flow_.ready();
    loadIdx += 1;
}

void B59GameController::update() {
    // `boardBuilt_` guards against a second build, which would multiply the size factors into
    // scales that already carry them.
    if (loadIdx == 1 && !boardBuilt_) buildBoard();
}

void B59GameController::buildBoard() {
    boardBuilt_ = true;
    // One draw decides both the right answer and the television's size. With index 2, the picture
    // in `answers[2]` and the one on the television are both multiplied by 0.7.
    const int index = flow_.ran.index(static_cast<int>(answers.size()));
    for (size_t i = 0; i < answers.size() && i < sizes.size(); ++i) {
        engine::GameObject* answer = answers[i].get();
        if (!answer) continue;
        engine::GameObject* picture = answer->findChild("img");
        setSpriteOf(picture, img);
        // The factor goes on the child picture and not on the answer, whose own scale is taken up
        // by the entrance growth.
        multiplyScale(picture, sizes[i]);
        auto* behaviour = answer->getComponent<B59Answer>();
        // The link is needed before the first tap, as onTap calls the controller without a check.
        if (behaviour) behaviour->controller = this;
        if (static_cast<int>(i) != index) continue;
        if (engine::GameObject* shown = TV ? TV->findChild("Ani") : nullptr) {
            setSpriteOf(shown, img);
            multiplyScale(shown, sizes[i]);
        }
        if (behaviour) behaviour->isCorrectAnswer = true;
    }
    startRoutine(AnswerAppear());
    loadIdx = 0;
}

engine::Routine B59GameController::AnswerAppear() {
    engine::GameObject* parent = !answers.empty() && answers[0] ? answers[0]->parent() : nullptr;
    if (!parent) co_return;
    if (amXuatHien && !amThanhChung.empty()) amXuatHien->setClip(pickOne(amThanhChung, flow_.ran));
    // Looking the answers up by name keeps the entrance in the order Answer1 to Answer4, whatever
    // order the shuffle gave the list.
    for (const char* name : kAnswerNames) {
        engine::GameObject* answer = parent->findChild(name);
        if (!answer) continue;
        if (amXuatHien) amXuatHien->play();
        // Waiting here keeps the next sound and growth back until this answer has finished.
        co_await growInSteps(answer, kAnswerShownScale);
    }
}

void B59GameController::SetupGame(int) {
    // A playable level needs nothing more: the board was built when the picture arrived.
    flow_.endIfCannotPlay();
}

bool B59GameController::takeWin() {
    // The lock grants the win once, so a repeated call cannot start a second end routine.
    if (!answerIsAble.takeWin()) return false;
    ChooseCorrect();
    return true;
}

void B59GameController::ChooseCorrect() {
    startRoutine(DoneGame());
}

engine::Routine B59GameController::DoneGame() {
    return flow_.endAfter(kEndAfterRightSeconds);
}

} // namespace kibo
