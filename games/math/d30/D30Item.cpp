/*
 * Takes the taps on a figure and plays out the verdict on two picks. The first figure tapped
 * stores itself in the controller's pick1; the second compares shape and colour with it and runs
 * Correct() or Wrong(). Both clear itemIsAble before their first wait, so further taps are
 * refused, and both reset pick1 before they set it again. Pop() belongs to the opening, where the
 * controller awaits it figure by figure.
 */
#include "games/math/d30/D30Item.h"

#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider.h"
#include "engine/render/Colors.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d30/D30GameController.h"

namespace kibo {
namespace {
constexpr float kPopSeconds = 0.5f;
constexpr double kNextFigureSeconds = 0.25;
constexpr float kPickedGrowth = 1.1f;
constexpr float kPickSeconds = 0.1f;
constexpr float kNearer = 0.3f;
constexpr float kMeetSeconds = 0.3f;
constexpr double kSparkleAfter = 0.2;
constexpr double kVanishAfter = 0.1;
constexpr double kDoneAfter = 0.3;
constexpr float kRock = 25;
// The rock: (angle, seconds) steps, each after the one before.
constexpr struct {
    float angle;
    float seconds;
} kRockSteps[] = {{kRock, 0.2f}, {-kRock, 0.4f}, {kRock, 0.4f}, {-kRock, 0.4f}, {0, 0.2f}};

void setRendered(engine::GameObject* obj, bool on) {
    if (!obj) return;
    if (auto* s = obj->getComponent<engine::SkeletonAnimation>()) s->setVisible(on);
}

void setColliderOn(engine::GameObject* obj, bool on) {
    if (auto* c = obj ? obj->getComponent<engine::Collider>() : nullptr) c->setEnabled(on);
}
} // namespace

// The picked test keeps a figure from being matched with itself by a second tap.
bool D30Item::acceptsTap() const {
    return controller && controller->itemIsAble && !picked;
}

void D30Item::onTap() {
    if (controller->amClick) controller->amClick->play();
    engine::tween::scale(gameObject(), transform().localScale() * kPickedGrowth, kPickSeconds);
    D30Item* first = controller->pick1.get();
    if (!first) {
        controller->pick1 = this;
        picked = true;
        return;
    }
    // Same shape name (exactly) and the same colour within the engine's tolerance.
    const bool match = first->shape == shape && engine::colorsEqual(first->color, color);
    startRoutine(match ? Correct() : Wrong());
}

engine::Routine D30Item::Pop(float offset) {
    engine::tween::scale(gameObject(), localScale * offset, kPopSeconds);
    co_await engine::wait(kNextFigureSeconds);
}

// Takes 0.2 + 0.1 + 0.3 = 0.6 s. The name is due 0.75 s after the tap, so it runs as a routine of
// its own on the controller and is not awaited here.
engine::Routine D30Item::Correct() {
    D30GameController* game = controller.get();
    engine::GameObject* first = game->pick1 ? game->pick1->gameObject() : nullptr;
    engine::GameObject* second = gameObject();
    game->itemIsAble = false;
    SoundManager::Instance()->PlayCorrectSound();
    game->startRoutine(game->PlaySound(shape));
    for (engine::GameObject* f : {first, second})
        if (f) f->transform().setLocalPosition(f->transform().localPosition() - engine::Vec3{0, 0, kNearer});
    // Read after the shift above, so the meeting point keeps the nearer depth. Figures at x -4.65
    // and 1.55 meet at -1.55.
    const engine::Vec3 a = first ? first->transform().localPosition() : second->transform().localPosition();
    const engine::Vec3 b = second->transform().localPosition();
    const engine::Vec3 meet{(a.x + b.x) / 2, (a.y + b.y) / 2, b.z};
    for (engine::GameObject* f : {first, second})
        if (f) engine::tween::move(f, meet, kMeetSeconds).local().ease(engine::Ease::Flash);
    co_await engine::wait(kSparkleAfter);
    if (game->partiSys) {
        game->partiSys->transform().setLocalPosition(meet);
        if (auto* effect = game->partiSys->getComponent<engine::ParticleEffect>()) effect->play();
    }
    // 0.2 s and this 0.1 s add up to the 0.3 s flight, so the figures vanish as they meet.
    co_await engine::wait(kVanishAfter);
    for (engine::GameObject* f : {first, second}) {
        setRendered(f, false);
        setRendered(f ? f->findChild("face") : nullptr, false);
    }
    co_await engine::wait(kDoneAfter);
    // The second figure never had picked set, so its disabled collider is what keeps it out of
    // play once itemIsAble returns.
    for (engine::GameObject* f : {first, second})
        setColliderOn(f, false);
    game->pick1 = nullptr;
    game->itemIsAble = true;
    game->Checking();
}

engine::Routine D30Item::Wrong() {
    D30GameController* game = controller.get();
    D30Item* firstItem = game->pick1.get();
    engine::GameObject* first = firstItem ? firstItem->gameObject() : nullptr;
    engine::GameObject* second = gameObject();
    game->itemIsAble = false;
    SoundManager::Instance()->PlayInCorrectSound();
    // The steps last 1.6 s in total and end at angle 0, which leaves both figures upright.
    for (const auto& step : kRockSteps) {
        for (engine::GameObject* f : {first, second})
            if (f) engine::tween::rotate(f, engine::Vec3{0, 0, step.angle}, step.seconds);
        co_await engine::wait(step.seconds);
    }
    if (firstItem) firstItem->picked = false;
    // Undoes the growth from the tap relative to the current size: 1.5 grew to 1.65 and returns to
    // 1.5.
    for (engine::GameObject* f : {first, second})
        if (f) engine::tween::scale(f, f->transform().localScale() * (1 / kPickedGrowth), kPickSeconds);
    game->pick1 = nullptr;
    game->itemIsAble = true;
}

} // namespace kibo
