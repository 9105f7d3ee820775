/*
 * Prepares a puzzle in which a patch covers one part of a picture and several frames show parts of
 * it. SetupGameData shuffles the candidate places and starts the fetch. Solve then hands the
 * picture to the screen and the frames, lets SetupLevel line everything up, and reports ready
 * last. The frames appear at SetupGame, and the right frame's own routine starts DoneGame.
 */
#include "games/observation/b60/B60GameController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/Pick.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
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

void B60GameController::remapReferences(const engine::Remap& r) {
    r(answers);
    r(imgPos);
    r(whiteImage);
    r(xuatHien);
}

void B60GameController::SetupVid(int level) {
    flow_.setupVideosFor(B60data.get(), level);
}

void B60GameController::SetupGameData(int level) {
    // An unplayable level leaves here, before the record below is dereferenced.
    if (flow_.readyIfCannotPlay()) return;
    if (xuatHien && !xuatHienClips.empty()) xuatHien->setClip(pickOne(xuatHienClips, flow_.ran));
    // Taps stay locked while the picture loads. SetupLevel reopens the lock as its last step, so a
    // failed level keeps it closed.
    answerIsAble.close();
    if (!background.empty()) {
        const SpritePtr backdrop = pickOne(background, flow_.ran);
        setSpriteOf(gameObject()->findChild("bg"), backdrop);
    }
    // Shuffling the places, not the frames, changes which part each frame shows while the frames
    // stay where they are. Places beyond the number of frames go unused in this play.
    randomKeyOrder(imgPos, flow_.ran);
    const B60I18CustomData* record = levelRecord<B60I18CustomData>(B60data.get(), level);
    engine::Log::info(record->imgKey);
    startRoutine(fetchPicture(record->imgKey));
}

engine::Routine B60GameController::fetchPicture(std::string key) {
    Solve(co_await fetchLibraryItem(this, std::move(key)));
}

void B60GameController::Solve(LibraryItemPtr item) {
    if (!item) {
        // This just marks the level. Ready is reported once at the end, for success and failure
        // alike.
        flow_.markCannotPlay();
    } else {
        setSpriteOf(gameObject()->findChild("GameZone/Tv/img"), item->image);
        sound = wordSound(item.get(), LanguageScript::current(), IndoWord::Silent);
        for (auto& answer : answers)
            if (engine::GameObject* picture = answer ? answer->findChild("khung/img") : nullptr)
                if (auto* image = picture->getComponent<engine::ui::Image>()) image->setSprite(item->image);
        SetupLevel();
    }
    flow_.ready();
}

void B60GameController::SetupLevel() {
    // Frame i uses place i, so there must be at least as many places as frames or the loop would
    // index past the end.
    if (!whiteImage || imgPos.size() < answers.size()) {
        engine::Log::error("B60: the template holds fewer candidate places than frames");
        flow_.markCannotPlay();
        return;
    }
    const int index = flow_.ran.index(static_cast<int>(answers.size()));
    // Read once, before the patch moves, because all offsets are measured from its starting
    // position.
    const engine::Vec3 patch = whiteImage->transform().position();
    for (size_t i = 0; i < answers.size(); ++i) {
        engine::GameObject* answer = answers[i].get();
        if (!answer || !imgPos[i]) continue;
        const engine::Vec3 place = imgPos[i]->transform().position();
        // Moving the picture by patch minus place brings the part at that place into the frame.
        // With the patch at (0, 2) and a place at (1, 2.5), the offset is (-1, -0.5): the picture
        // slides left and down, so the frame shows what lay to the right and above.
        const engine::Vec3 offset{patch.x - place.x, patch.y - place.y, 0};
        engine::Log::info(describe(offset));
        if (engine::GameObject* picture = answer->findChild("khung/img"))
            picture->transform().setLocalPosition(picture->transform().localPosition() + offset);
        if (static_cast<int>(i) == index)
            if (auto* behaviour = answer->getComponent<B60Answer>()) behaviour->isCorrectAnswer = true;
    }
    // The patch now covers the place whose part the right frame shows. Moving it before the loop
    // would spoil the offsets.
    if (imgPos[static_cast<size_t>(index)])
        whiteImage->transform().setLocalPosition(
            imgPos[static_cast<size_t>(index)]->transform().localPosition());
    answerIsAble.open();
}

void B60GameController::SetupGame(int) {
    // The entrance is passed in here, so the frames wait for SetupGame even when the picture
    // arrived long before.
    flow_.playOrEnd(*this, Effect());
}

engine::Routine B60GameController::Effect() {
    for (auto& answer : answers) {
        B60Answer* behaviour = answer ? answer->getComponent<B60Answer>() : nullptr;
        if (!behaviour) continue;
        if (xuatHien) xuatHien->play();
        // Waiting for Appear brings the frames in one at a time, with the sound restarting for
        // each.
        co_await behaviour->Appear();
    }
}

engine::Routine B60GameController::DoneGame() {
    // The right frame starts this 1.6 seconds after its tap (0.1 before the flight, 0.5 to the
    // word, 1.0 after it), so the end report comes about 3.6 seconds after the tap.
    return flow_.endAfter(kEndAfterWordSeconds);
}

} // namespace kibo
