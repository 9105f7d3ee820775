/*
 * Celebrates the right tap with a sound, the burst and a fade of the tint, then hands the end of
 * the level to the controller's DoneGame once the fade is over.
 */
#include "games/observation/b69/B69Answer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b69/B69GameController.h"

namespace kibo {

engine::Routine B69Answer::Correct() {
    SoundManager::Instance()->PlayCorrectSound();
    if (engine::GameObject* burst = controller->parti.get()) {
        const engine::Vec3 at = transform().position();
        // One unit lower in z than the answer: for an answer at z 0 the burst plays at -1.
        burst->transform().setPosition({at.x, at.y, at.z - 1});
        if (auto* effect = burst->getComponent<engine::ParticleEffect>()) effect->play();
    }
    engine::GameObject* img = gameObject()->findChild("img");
    // Without the picture only the fade is skipped; the level still ends.
    if (auto* sprite = img ? img->getComponent<engine::SpriteRenderer>() : nullptr)
        engine::tween::color(sprite, engine::Color::white(), duration);
    co_await engine::wait(duration);
    controller->startRoutine(controller->DoneGame());
}

} // namespace kibo
