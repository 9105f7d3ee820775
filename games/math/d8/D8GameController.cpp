/*
 * Checks a level's record, finds its counter picture by name and fills the answer boxes one by one
 * before the child may tap. Control runs from SetupGameData to SetupGame, Solve and the SetupLevel
 * routine, which calls fillBox for each box; the right box's own routine later starts DoneGame.
 * The flow object carries the cannot-play state from the first call to the second. SetupLevel
 * reads gameLevel and img, so both must be set before it starts.
 */
#include "games/math/d8/D8GameController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d8/D8Answer.h"

namespace kibo {
namespace {
constexpr float kTextSeconds = 0.5f;
constexpr float kCounterStep = 0.5f;
constexpr engine::Vec3 kCounterScale{0.15f, 0.18f, 1};
constexpr engine::Vec3 kStrikeScale{1.1f, 1.1f, 1};
constexpr float kGrowSeconds = 0.5f;
constexpr float kStrikeInFront = 0.1f;
constexpr double kBoxSeconds = 0.75;
constexpr double kBeforeTapsSeconds = 0.25;
constexpr double kEndSeconds = 2.0;

// The templates are inactive, so the copy is switched on here; its scale of 0 hides it until a
// tween makes it grow.
engine::GameObject* copyAt(engine::World& w, const engine::GameObject& source, engine::GameObject& parent,
                           engine::Vec3 at) {
    engine::GameObject* copy = w.instantiate(source, &parent);
    copy->setActive(true);
    copy->transform().setLocalPosition(at);
    copy->transform().setLocalScale({0, 0, 1});
    return copy;
}
} // namespace

// These four point into the object tree and are passed on so that a clone refers to its own
// objects; a new Ref field belongs here too.
void D8GameController::remapReferences(const engine::Remap& r) {
    r(answers);
    r(pt);
    r(item);
    r(gach);
}

void D8GameController::SetupVid(int level) {
    flow_.setupVideosFor(D8data.get(), level);
}

void D8GameController::SetupGameData(int level) {
    // Must come first, as the record is used below without a null check.
    if (flow_.readyIfCannotPlay()) return;
    const D8CustomData* record = levelRecord<D8CustomData>(D8data.get(), level);
    const int boxes = static_cast<int>(answers.size());
    // With three boxes 1, 2 and 3 pass, while 0 and 4 are refused: no box would then be the right
    // one and the level could not be finished.
    if (record->correctIdx < 1 || record->correctIdx > boxes) {
        flow_.cannotPlay("D8: the right box " + std::to_string(record->correctIdx) + " is none of the " +
                         std::to_string(boxes) + " boxes");
        return;
    }
    // SetupLevel indexes Ans by box, so a shorter list would be read past its end; surplus entries
    // are ignored.
    if (static_cast<int>(record->Ans.size()) < boxes) {
        flow_.cannotPlay("D8: the record has counters for fewer boxes than the game shows");
        return;
    }
    flow_.ready();
}

void D8GameController::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    gameLevel = level;
    answerIsAble.close();
    Solve(levelRecord<D8CustomData>(D8data.get(), level)->keyImg);
}

void D8GameController::Solve(const std::string& key) {
    // Null entries are skipped and the first picture of that name is taken.
    for (const SpritePtr& picture : LBD8)
        if (picture && picture->name == key) {
            img = picture;
            startRoutine(SetupLevel());
            return;
        }
    engine::Log::info("Not Found Item!");
    flow_.end();
}

void D8GameController::fillBox(engine::GameObject& box, const D8Item& counters) {
    engine::World* w = world();
    engine::GameObject* spawn = box.findChild("SpawnPos");
    if (!w || !spawn || !item) return;
    // SpawnPos serves as the row's cursor: each call returns its place and moves it 0.5 to the
    // right. From x = -3.1, three and two counters land at -3.1, -2.6, -2.1, -1.6 and -1.1. The
    // cursor stays at -0.6, so filling the same box twice would continue the row.
    auto next = [&] {
        const engine::Vec3 at = spawn->transform().localPosition();
        spawn->transform().setLocalPosition(at + engine::Vec3{kCounterStep, 0, 0});
        return at;
    };
    auto counter = [&](engine::Vec3 at, engine::Color tint) {
        engine::GameObject* c = copyAt(*w, *item, box, at);
        if (auto* r = c->getComponent<engine::SpriteRenderer>()) {
            r->setSprite(img);
            r->setColor(tint);
            r->setEnabled(true);
        }
        engine::tween::scale(c, kCounterScale, kGrowSeconds);
    };
    for (int k = 0; k < counters.num1; ++k)
        counter(next(), counters.color1);
    for (int k = 0; k < counters.num2; ++k) {
        // Taken once per counter, so that a strike shares its counter's place instead of using up
        // the next one.
        const engine::Vec3 at = next();
        if (counters.pheptru && gach) {
            engine::GameObject* strike = copyAt(*w, *gach, box, at - engine::Vec3{0, 0, kStrikeInFront});
            engine::tween::scale(strike, kStrikeScale, kGrowSeconds);
        }
        counter(at, counters.color2);
    }
}

engine::Routine D8GameController::SetupLevel() {
    const D8CustomData* record = levelRecord<D8CustomData>(D8data.get(), gameLevel);
    // The sum is appended, so text already on the renderer stays in front of it.
    if (engine::GameObject* word = pt ? pt->findChild("Word") : nullptr)
        if (auto* text = word->getComponent<engine::TextRenderer>())
            text->setText(text->text() + spacedSum(record->pt));
    if (pt) engine::tween::scale(pt.get(), engine::Vec3{1, 1, 1}, kTextSeconds);
    co_await engine::wait(kTextSeconds);
    // Each box takes 0.75 s, so with three boxes taps open 0.5 + 2.25 + 0.25 = 3 s after the
    // start. A null box is skipped without a wait.
    for (size_t i = 0; i < answers.size(); ++i) {
        engine::GameObject* box = answers[i].get();
        if (!box) continue;
        if (auto* answer = box->getComponent<D8Answer>()) {
            answer->controller = this;
            // i counts from 0 and correctIdx from 1: the second box, i = 1, is right when
            // correctIdx is 2.
            answer->isAnswer = record->correctIdx == static_cast<int>(i) + 1;
        }
        fillBox(*box, record->Ans[i]);
        if (!audioClips.empty()) SoundManager::Instance()->PlaySound(pickOne(audioClips, flow_.ran));
        co_await engine::wait(kBoxSeconds);
    }
    co_await engine::wait(kBeforeTapsSeconds);
    answerIsAble.open();
}

engine::Routine D8GameController::DoneGame() {
    return flow_.endAfter(kEndSeconds);
}

} // namespace kibo
