#include "games/observation/b65/B65Answer.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b65/B65GameController.h"

namespace kibo {
namespace {
// A release nearer than this (in x and y) to a character's shirt place counts.
constexpr float kDropTolerance = 0.5f;
// Depth of a shirt while it follows the finger.
constexpr float kDragDepth = -5.0f;
// The character cheers this long before it idles again and is counted.
constexpr double kCheerSeconds = 1.66;
constexpr int kJumps = 1;

const std::string& spriteName(const engine::GameObject* obj) {
    static const std::string none;
    const auto* sprite = obj ? obj->getComponent<engine::SpriteRenderer>() : nullptr;
    return sprite && sprite->sprite() ? sprite->sprite()->name : none;
}
} // namespace

B65Answer::B65Answer() {
    follow = Follow::Centred;
    dragZ = kDragDepth;
}

bool B65Answer::acceptsPress() const {
    return controller && controller->answerIsAble.isOpen() && !picked;
}

void B65Answer::pick() {
    controller->answerIsAble.close();
    picked = true;
}

void B65Answer::release() {
    if (!picked) return;
    picked = false;
    const engine::Vec3 at = transform().position();
    const std::string& mine = spriteName(gameObject());
    for (const auto& character : controller->nvs) {
        engine::GameObject* ao = character ? character->findChild("ao") : nullptr;
        if (!ao) continue;
        const engine::Vec3 place = ao->transform().position();
        if (std::hypot(at.x - place.x, at.y - place.y) < kDropTolerance && !mine.empty() &&
            spriteName(ao) == mine) {
            startRoutine(Correct(engine::Ref<engine::GameObject>(ao)));
            return;
        }
    }
    startRoutine(Wrong());
}

engine::Routine B65Answer::Correct(engine::Ref<engine::GameObject> ao) {
    SoundManager::Instance()->PlayCorrectSound();
    engine::GameObject* character = ao->parent();
    ao->setActive(true);
    playCharacter(character, "win", false);
    // The shirt's picture and collider go; the shirt itself stays, so this routine runs on to the count.
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
    B65GameController* game = controller.get();
    game->answerIsAble.open();
    co_await engine::wait(kCheerSeconds);
    playCharacter(character, "idle", true);
    game->startRoutine(game->Check());
}

engine::Routine B65Answer::Wrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    engine::tween::jump(gameObject(), defaltPos, jumpower, kJumps, duration).local();
    co_await engine::wait(duration);
    controller->answerIsAble.reopen();
}

} // namespace kibo
