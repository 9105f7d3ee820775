/*
 * Turns a tap on a jar into an answer and plays what follows as timed routines. All jars share the
 * controller's lock: a wrong tap closes it until Wrong reopens it, while the right tap takes the
 * win and leaves it to Correct, then DoneGame, to report the end.
 */
#include "games/observation/b40/B40Jar.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b40/B40GameController.h"

namespace kibo {
namespace {
// Counted from the right tap, the label goes at 0.3 s, the virus effect plays at 1.5 s, DoneGame
// starts at 2.7 s and the end is reported at 4.7 s.
constexpr double kLabelOffAfter = 0.3;
constexpr double kSecondEffectAfter = 1.2;
constexpr double kEndRoutineAfter = 1.2;
constexpr double kEndAfterEffectsSeconds = 2.0;
constexpr double kWrongLockSeconds = 0.5;

// Put an effect at the jar's local x and y (keeping its own z) and play it.
void placeAt(engine::GameObject* effect, engine::Vec3 jar) {
    if (!effect) return;
    const engine::Vec3 p = effect->transform().localPosition();
    effect->transform().setLocalPosition({jar.x, jar.y, p.z});
}

void play(engine::GameObject* effect) {
    if (auto* e = effect ? effect->getComponent<engine::ParticleEffect>() : nullptr) e->play();
}
} // namespace

bool B40Jar::acceptsTap() const {
    return controller && controller->jarIsAble.isOpen();
}

void B40Jar::onTap() {
    if (isAnswer) {
        controller->jarIsAble.takeWin();
        startRoutine(Correct());
    } else {
        controller->jarIsAble.close();
        startRoutine(Wrong());
    }
}

engine::Routine B40Jar::Correct() {
    SoundManager::Instance()->PlayCorrectSound();
    // The template makes the jar and both effects children of GameZone, so the jar's local x and y
    // hold for the effects too.
    const engine::Vec3 at = transform().localPosition();
    engine::GameObject* poof = controller->poof.get();
    engine::GameObject* virus = controller->virus.get();
    placeAt(poof, at);
    placeAt(virus, at);
    play(poof);
    co_await engine::wait(kLabelOffAfter);
    if (engine::GameObject* bg = gameObject()->findChild("bg")) {
        if (engine::GameObject* label = bg->findChild("nhan")) label->setActive(false);
        setSpriteOf(bg, controller->correctImg);
    }
    co_await engine::wait(kSecondEffectAfter);
    play(virus);
    co_await engine::wait(kEndRoutineAfter);
    startRoutine(DoneGame());
}

engine::Routine B40Jar::DoneGame() {
    co_await engine::wait(kEndAfterEffectsSeconds);
    controller->endLevel();
}

engine::Routine B40Jar::Wrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    co_await engine::wait(kWrongLockSeconds);
    controller->jarIsAble.reopen();
}

} // namespace kibo
