/*
 * Runs the B44 round: pens slide in while ducks of two colours keep appearing, until both pens are
 * full. SetupGame takes the colours and their name clips from the record and starts DelayIngame,
 * which starts the pens' entrance and then spawns ducks at random intervals. Each duck gets its
 * pen, colour number and controller from spawnDuck; its script later raises the counts here and
 * calls Check, which starts the end.
 */
#include "games/observation/b44/B44GameController.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b44/B44DuckScript.h"

namespace kibo {
namespace {
// The pens are shown this long after SetupGame, this far outside their places, and slide in a second later.
constexpr double kPensShownAfter = 1.0;
constexpr double kPensSlideAfter = 1.0;
constexpr float kPenOffset = 8.0f;
constexpr float kPenSlideSeconds = 1.0f;
constexpr int kDucksToWin = 2 * B44GameController::kPenPlaces;
constexpr double kEndAfterRightSeconds = 2.0;

void tint(engine::GameObject* obj, engine::Color c) {
    if (auto* sprite = obj ? obj->getComponent<engine::SpriteRenderer>() : nullptr) sprite->setColor(c);
}
} // namespace

void B44GameController::remapReferences(const engine::Remap& r) {
    r(baseContainer);
    r(container1);
    r(container2);
    r(poses);
    r(pooler);
}

void B44GameController::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void B44GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    // SetupGame reads colors[0] and colors[1] without a check of its own, so shorter records must
    // be stopped here.
    if (levelRecord<B44CustomColor>(data.get(), level)->color.size() < 2) {
        flow_.cannotPlay("B44: a level needs two colours");
        return;
    }
    flow_.ready();
}

void B44GameController::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    const B44CustomColor* record = levelRecord<B44CustomColor>(data.get(), level);
    trueDuckCount = 0;
    colors = record->color;
    color1 = colors[0];
    color2 = colors[1];
    const std::vector<ClipPtr> names = data->GetListClips(record->color);
    // The list may hold fewer clips than there are colours; a colour without one gets a null clip.
    clip1 = names.size() > 0 ? names[0] : nullptr;
    clip2 = names.size() > 1 ? names[1] : nullptr;
    tint(container1.get(), color1);
    tint(container2.get(), color2);
    startRoutine(DelayIngame());
}

engine::Routine B44GameController::InGameEffect() {
    co_await engine::wait(kPensShownAfter);
    // The first pen is put off to the left and the second to the right. A first pen placed at x -5
    // goes to -13, and the slide of +8 below brings it back to -5.
    for (auto [pen, side] : {std::pair{container1.get(), -1.0f}, std::pair{container2.get(), 1.0f}}) {
        if (!pen) continue;
        pen->setActive(true);
        engine::Vec3 p = pen->transform().position();
        p.x += side * kPenOffset;
        pen->transform().setPosition(p);
    }
    co_await engine::wait(kPensSlideAfter);
    SoundManager::Instance()->PlayEffect(clipStart);
    for (auto [pen, side] : {std::pair{container1.get(), -1.0f}, std::pair{container2.get(), 1.0f}})
        if (pen)
            engine::tween::moveBy(pen, {-side * kPenOffset, 0, 0}, kPenSlideSeconds)
                .ease(engine::Ease::OutBack);
}

engine::Routine B44GameController::DelayIngame() {
    // Started without waiting for it, so the pens' entrance and the spawning run side by side and
    // ducks may appear before the pens.
    startRoutine(InGameEffect());
    for (;;) {
        co_await engine::wait(flow_.ran.rangeFloat(minTimeRandom, maxTimeRandom));
        spawnDuck();
    }
}

engine::GameObject* B44GameController::spawnDuck() {
    engine::GameObject* unit = pooler ? pooler->GetPooledObject() : nullptr;
    engine::GameObject* duck = unit ? unit->child(0) : nullptr;
    auto* script = duck ? duck->getComponent<B44DuckScript>() : nullptr;
    // Without a pooled unit or a pose this turn is skipped, and the loop simply tries again after
    // its next wait.
    if (!script || poses.empty()) return nullptr;
    // A hop left over from the unit's earlier use would otherwise pull it away from its new pose.
    engine::tween::kill(unit);
    // Gives 1 or 2, the numbers by which the duck's release picks its count and delaySound its
    // clip.
    const int colour = flow_.ran.index(2) + 1;
    tint(duck, colour == 1 ? color1 : color2);
    script->rightPos = colour == 1 ? container1 : container2;
    script->id = colour;
    script->controller = this;
    const engine::GameObject* pose =
        poses[static_cast<size_t>(flow_.ran.index(static_cast<int>(poses.size())))].get();
    unit->transform().setPosition(pose->transform().position());
    unit->setParent(baseContainer.get(), true);
    script->reset();
    // Must follow setParent: it stores a local position, and hopBack later jumps to it in that
    // same parent's space.
    script->SetupResetPoint();
    unit->setActive(true);
    return unit;
}

void B44GameController::Check() {
    // The total rises by one per placed duck, so it can't skip past the target; ending_ keeps
    // DoneGame from starting twice.
    if (trueDuckCount != kDucksToWin || ending_) return;
    ending_ = true;
    engine::Log::info("done game");
    startRoutine(DoneGame());
}

engine::Routine B44GameController::DoneGame() {
    return flow_.endAfter(kEndAfterRightSeconds);
}

} // namespace kibo
