#include "games/observation/b59/B59GameController.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/content/LibraryManager.h"
#include "framework/games/GrowInSteps.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/RandomOrder.h"
#include "games/observation/b59/B59Answer.h"

namespace kibo {
namespace {
// The answers grow to this scale as they come into view.
constexpr float kAnswerShownScale = 1.1f;
// The end report follows the right answer by this much.
constexpr double kEndAfterRightSeconds = 2.0;
// Names of the answers under their common parent, in the order they appear.
constexpr const char* kAnswerNames[] = {"Answer1", "Answer2", "Answer3", "Answer4"};

void setSprite(engine::GameObject* obj, const SpritePtr& sprite) {
    if (!obj) return;
    if (auto* r = obj->getComponent<engine::SpriteRenderer>()) r->setSprite(sprite);
}

void multiplyScale(engine::GameObject* obj, float factor) {
    if (!obj) return;
    const engine::Vec3 s = obj->transform().localScale();
    obj->transform().setLocalScale({s.x * factor, s.y * factor, s.z * factor});
}
} // namespace

void B59GameController::awake() {
    ran = engine::Random::make();
}

void B59GameController::remapReferences(const engine::Remap& r) {
    r(TV);
    r(answers);
    r(amXuatHien);
}

void B59GameController::SetupVid(int level) {
    if (setupVideosFor(B59data.get(), level)) return;
    // Beyond the set this game reports ready here, before SetupGameData.
    checkGame = true;
    ready_.report();
}

void B59GameController::SetupGameData(int level) {
    if (!background.empty())
        setSprite(gameObject()->findChild("BackGround"),
                  background[static_cast<size_t>(ran.index(static_cast<int>(background.size())))]);
    randomKeyOrder(answers, ran);
    if (checkGame) return;
    const B59CustomData* record = levelRecord<B59CustomData>(B59data.get(), level);
    if (!record) {
        cannotPlay();
        return;
    }
    engine::Log::info(record->imgNameKey);
    engine::Ref<B59GameController> self(this);
    LibraryManager::Instance()->GetLibraryItem(this, record->imgNameKey, [self](LibraryItemPtr item) {
        if (self) self->Solve(std::move(item));
    });
}

void B59GameController::cannotPlay() {
    checkGame = true;
    ready_.report();
}

void B59GameController::Solve(LibraryItemPtr item) {
    if (!item) {
        engine::Log::error("Can't Dowload Asset!");
        cannotPlay();
        return;
    }
    if (!item->image) {
        cannotPlay();
        return;
    }
    img = item->image;
    ready_.report();
    loadIdx += 1;
}

void B59GameController::update() {
    if (loadIdx == 1 && !boardBuilt_) buildBoard();
}

void B59GameController::buildBoard() {
    boardBuilt_ = true;
    const int index = ran.index(static_cast<int>(answers.size()));
    for (size_t i = 0; i < answers.size() && i < sizes.size(); ++i) {
        engine::GameObject* answer = answers[i].get();
        if (!answer) continue;
        engine::GameObject* picture = answer->findChild("img");
        setSprite(picture, img);
        multiplyScale(picture, sizes[i]);
        auto* behaviour = answer->getComponent<B59Answer>();
        if (behaviour) behaviour->controller = this;
        if (static_cast<int>(i) != index) continue;
        if (engine::GameObject* shown = TV ? TV->findChild("Ani") : nullptr) {
            setSprite(shown, img);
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
    if (amXuatHien && !amThanhChung.empty())
        amXuatHien->setClip(
            amThanhChung[static_cast<size_t>(ran.index(static_cast<int>(amThanhChung.size())))]);
    for (const char* name : kAnswerNames) {
        engine::GameObject* answer = parent->findChild(name);
        if (!answer) continue;
        if (amXuatHien) amXuatHien->play();
        co_await growInSteps(answer, kAnswerShownScale);
    }
}

void B59GameController::SetupGame(int) {
    // A playable level needs nothing more: the board was built when the picture arrived.
    if (checkGame) end_.end();
}

bool B59GameController::takeWin() {
    if (won_) return false;
    won_ = true;
    answerIsAble = false;
    ChooseCorrect();
    return true;
}

void B59GameController::reopenAnswers() {
    if (!won_) answerIsAble = true;
}

void B59GameController::ChooseCorrect() {
    startRoutine(DoneGame());
}

engine::Routine B59GameController::DoneGame() {
    return end_.endAfter(kEndAfterRightSeconds);
}

} // namespace kibo
