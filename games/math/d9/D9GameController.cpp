/*
 * Runs a level from its record to the opening of taps. SetupGameData vets the record, and
 * SetupGame then starts SetupPT, which fills in the equation, pulls the lever and awaits
 * SetupAnswer. Each stone falls in a DAFall routine of its own, so answerIsAble opens while stones
 * still turn. The setup routines use the parsed record without testing it again, so they rely on
 * that earlier check.
 */
#include "games/math/d9/D9GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Sprites.h"
#include "games/math/d9/D9Answer.h"

namespace kibo {
namespace {
constexpr double kLeverSeconds = 0.5;
constexpr double kReelGap = 0.25;
constexpr double kAfterReels = 0.25;
constexpr double kEndSeconds = 2.0;

void setLabel(engine::GameObject* obj, const std::string& text) {
    if (auto* r = obj ? obj->getComponent<engine::TextRenderer>() : nullptr) r->setText(text);
}
engine::GameObject* childOf(engine::GameObject* obj, const char* path) {
    return obj ? obj->findChild(path) : nullptr;
}
// Copies x alone between local positions, so both objects need the same parent, as the children of
// "PhepTinh" have.
void moveToLocalX(engine::GameObject* obj, const engine::GameObject* place) {
    if (!obj || !place) return;
    engine::Vec3 p = obj->transform().localPosition();
    p.x = place->transform().localPosition().x;
    obj->transform().setLocalPosition(p);
}
} // namespace

void D9GameController::remapReferences(const engine::Remap& r) {
    r(phepTinh);
    r(oTrong);
    r(NumX);
    r(answers);
    r(cangat);
    r(quaySo);
    r(chonDung);
}

void D9GameController::SetupVid(int level) {
    flow_.setupVideosFor(D9data.get(), level);
}

void D9GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const D9CustomData* record = levelRecord<D9CustomData>(D9data.get(), level);
    if (!parseEquation(record->pheptinh)) {
        flow_.cannotPlay("D9: the equation \"" + record->pheptinh + "\" cannot be read");
        return;
    }
    std::vector<std::string> entries = splitAnswers(record->dapan);
    if (entries.size() < answers.size()) {
        flow_.cannotPlay("D9: the record has fewer answers than the machine has slots");
        return;
    }
    // Entries beyond the slots are dropped before the search: with three slots, "1,3,4,2" and the
    // answer "2" is refused, since no stone would show the 2.
    entries.resize(answers.size());
    if (std::find(entries.begin(), entries.end(), record->kq) == entries.end()) {
        flow_.cannotPlay("D9: the right answer \"" + record->kq + "\" is in no slot");
        return;
    }
    flow_.ready();
}

void D9GameController::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    answerIsAble.close();
    startRoutine(SetupPT(level));
}

engine::Routine D9GameController::SetupPT(int level) {
    const D9CustomData* record = levelRecord<D9CustomData>(D9data.get(), level);
    // Dereferenced unchecked: SetupGameData has already refused an equation that does not parse.
    const D9Equation eq = *parseEquation(record->pheptinh);
    dau = eq.dau;
    Number1 = eq.Number1;
    Number2 = eq.Number2;
    engine::GameObject* pos1 = childOf(phepTinh.get(), "Pos1");
    engine::GameObject* pos2 = childOf(phepTinh.get(), "Pos2");
    // "?+3=5" puts the blank at "Pos1" and the 3 at "Pos2"; "2+?=5" does the reverse.
    moveToLocalX(oTrong.get(), eq.blankFirst ? pos1 : pos2);
    moveToLocalX(NumX.get(), eq.blankFirst ? pos2 : pos1);
    setLabel(childOf(NumX.get(), "Num"), Number1);
    // Written before the answer is known to the child, but unseen while "numT" has scale 0.
    setLabel(childOf(oTrong.get(), "numT/Num"), record->kq);
    setLabel(childOf(phepTinh.get(), "Dau"), dau);
    setLabel(childOf(phepTinh.get(), "NumY/Num"), Number2);
    co_await engine::wait(kLeverSeconds);
    setSpriteOf(cangat.get(), gat);
    co_await SetupAnswer(level);
    answerIsAble.open();
}

engine::Routine D9GameController::SetupAnswer(int level) {
    const D9CustomData* record = levelRecord<D9CustomData>(D9data.get(), level);
    if (quaySo) quaySo->play();
    const std::vector<std::string> entries = splitAnswers(record->dapan);
    for (size_t i = 0; i < answers.size() && i < entries.size(); ++i) {
        engine::GameObject* slot = answers[i].get();
        if (!slot) continue;
        engine::GameObject* da = slot->findChild("da");
        if (engine::GameObject* num = childOf(da, "Num"))
            if (auto* text = num->getComponent<engine::ui::Text>()) text->setText(entries[i]);
        if (auto* answer = slot->getComponent<D9Answer>()) {
            answer->controller = this;
            // Compared as text, so each entry equal to kq makes a right slot.
            answer->isAnswer = entries[i] == record->kq;
        }
        if (da) startRoutine(DAFall(da));
        // Also waited after the last stone, so three slots take 3 * 0.25 + 0.25 = 1 s in all.
        co_await engine::wait(kReelGap);
    }
    co_await engine::wait(kAfterReels);
}

engine::Routine D9GameController::DAFall(engine::Ref<engine::GameObject> da) {
    engine::World* w = world();
    if (!w || !da) co_return;
    float speed = D9Reel::kStartSpeed;
    const engine::Vec3 start = da->transform().localPosition();
    const float wrapLine = start.y - D9Reel::kWrapDepth;
    const double spinEnd = w->time() + D9Reel::kSpinSeconds;
    double stepAt = w->time();
    for (;;) {
        co_await engine::nextFrame();
        // Checked again after every frame, as the stone may be gone by then.
        if (!da) co_return;
        const double now = w->time();
        // Catches up on the whole steps due by now, about three per frame at 30 fps; the 1e-9
        // absorbs rounding in the sums.
        while (stepAt + D9Reel::kStepSeconds <= now + 1e-9) {
            stepAt += D9Reel::kStepSeconds;
            engine::Vec3 p = da->transform().localPosition();
            // Judged by step time, not frame time, so settling begins on the same step at any
            // frame rate.
            const bool settling = stepAt > spinEnd;
            // The speed test ends the loop for a stone too slow to reach 0 again.
            if (settling && (std::abs(p.y) < D9Reel::kRestReach || speed <= 0)) {
                p.y = 0;
                da->transform().setLocalPosition(p);
                co_return;
            }
            p.y -= speed;
            if (p.y <= wrapLine) {
                p = start;
                // Speed drops once per pass: from y 0, the first pass takes 8 steps of 0.5 down to
                // -4, and the next runs at 0.45.
                speed -= settling ? D9Reel::kSettleSlowing : D9Reel::kSpinSlowing;
            }
            da->transform().setLocalPosition(p);
        }
    }
}

void D9GameController::playFigures() {
    engine::GameObject* machine = gameObject()->findChild("GameZone/Machine");
    for (const char* name : {"ani1", "ani2"})
        if (auto* figure = machine && machine->findChild(name)
                               ? machine->findChild(name)->getComponent<engine::SkeletonAnimation>()
                               : nullptr)
            figure->setAnimation(0, true);
}

engine::Routine D9GameController::DoneGame() {
    return flow_.endAfter(kEndSeconds);
}

} // namespace kibo
