#include "games/observation/b60/B60GameController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/WordByLanguage.h"
#include "games/observation/b60/B60Answer.h"

namespace kibo {
namespace {
// The end report follows the right frame's sequence by this much.
constexpr double kEndAfterWordSeconds = 2.0;

std::string describe(engine::Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
} // namespace

void B60GameController::awake() {
    ran = engine::Random::make();
}

void B60GameController::remapReferences(const engine::Remap& r) {
    r(answers);
    r(imgPos);
    r(whiteImage);
    r(xuatHien);
}

void B60GameController::SetupVid(int level) {
    checkGame = !setupVideosFor(B60data.get(), level);
}

void B60GameController::SetupGameData(int level) {
    if (checkGame) {
        ready_.report();
        return;
    }
    if (xuatHien && !xuatHienClips.empty())
        xuatHien->setClip(
            xuatHienClips[static_cast<size_t>(ran.index(static_cast<int>(xuatHienClips.size())))]);
    answerIsAble = false;
    if (!background.empty())
        if (engine::GameObject* bg = gameObject()->findChild("bg"))
            if (auto* r = bg->getComponent<engine::SpriteRenderer>())
                r->setSprite(background[static_cast<size_t>(ran.index(static_cast<int>(background.size())))]);
    randomKeyOrder(imgPos, ran);
    const B60I18CustomData* record = levelRecord<B60I18CustomData>(B60data.get(), level);
    if (!record) {
        checkGame = true;
        ready_.report();
        return;
    }
    engine::Log::info(record->imgKey);
    engine::Ref<B60GameController> self(this);
    LibraryManager::Instance()->GetLibraryItem(this, record->imgKey, [self](LibraryItemPtr item) {
        if (self) self->Solve(std::move(item));
    });
}

void B60GameController::Solve(LibraryItemPtr item) {
    if (!item) {
        checkGame = true;
    } else {
        if (engine::GameObject* shown = gameObject()->findChild("GameZone/Tv/img"))
            if (auto* r = shown->getComponent<engine::SpriteRenderer>()) r->setSprite(item->image);
        sound = wordSound(item.get(), LanguageScript::current(), IndoWord::Silent);
        for (auto& answer : answers)
            if (engine::GameObject* picture = answer ? answer->findChild("khung/img") : nullptr)
                if (auto* image = picture->getComponent<engine::ui::Image>()) image->setSprite(item->image);
        SetupLevel();
    }
    ready_.report();
}

void B60GameController::SetupLevel() {
    if (!whiteImage || imgPos.size() < answers.size()) {
        engine::Log::error("B60: the template holds fewer candidate places than frames");
        checkGame = true;
        return;
    }
    const int index = ran.index(static_cast<int>(answers.size()));
    const engine::Vec3 patch = whiteImage->transform().position();
    for (size_t i = 0; i < answers.size(); ++i) {
        engine::GameObject* answer = answers[i].get();
        if (!answer || !imgPos[i]) continue;
        const engine::Vec3 place = imgPos[i]->transform().position();
        const engine::Vec3 offset{patch.x - place.x, patch.y - place.y, 0};
        engine::Log::info(describe(offset));
        if (engine::GameObject* picture = answer->findChild("khung/img"))
            picture->transform().setLocalPosition(picture->transform().localPosition() + offset);
        if (static_cast<int>(i) == index)
            if (auto* behaviour = answer->getComponent<B60Answer>()) behaviour->isCorrectAnswer = true;
    }
    if (imgPos[static_cast<size_t>(index)])
        whiteImage->transform().setLocalPosition(
            imgPos[static_cast<size_t>(index)]->transform().localPosition());
    answerIsAble = true;
}

void B60GameController::SetupGame(int) {
    if (checkGame) {
        end_.end();
        return;
    }
    startRoutine(Effect());
}

engine::Routine B60GameController::Effect() {
    for (auto& answer : answers) {
        B60Answer* behaviour = answer ? answer->getComponent<B60Answer>() : nullptr;
        if (!behaviour) continue;
        if (xuatHien) xuatHien->play();
        co_await behaviour->Appear();
    }
}

bool B60GameController::takeWin() {
    if (won_) return false;
    won_ = true;
    answerIsAble = false;
    return true;
}

void B60GameController::reopenAnswers() {
    if (!won_) answerIsAble = true;
}

engine::Routine B60GameController::DoneGame() {
    return end_.endAfter(kEndAfterWordSeconds);
}

} // namespace kibo
