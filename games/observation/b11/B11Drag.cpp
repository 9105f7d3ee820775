/*
 * Decides whether a released food is eaten. Contacts keep Eat up to date during the drag, and
 * onDrop reads it: a match feeds the animal, tells the controller and fades the bubble, anything
 * else sends the food home.
 */
#include "games/observation/b11/B11Drag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b11/B11Animal.h"
#include "games/observation/b11/B11Controller.h"

namespace kibo {
namespace {
// A food released elsewhere glides back in this time.
constexpr float kGlideBackSeconds = 0.5f;
// The bubble and its picture fade out, and the animal chews, for this long.
constexpr float kFadeSeconds = 2.0f;
constexpr double kChewSeconds = 2.0;
constexpr engine::Color kHidden{1, 1, 1, 0};
} // namespace

void B11Drag::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(controller);
}

// SetUpAnimal calls this after it may have swapped the foods, since only then is the resting place
// final.
void B11Drag::SetUpPos() {
    oldPos = gameObject()->transform().position();
    home = oldPos;
    dragZ = oldPos.z;
}

// Food and animal belong together when their parents, the sides, have the same name. Leaving the
// other animal therefore does not clear Eat.
void B11Drag::touch(engine::Collider& other, bool on) {
    const engine::GameObject* mine = gameObject()->parent();
    const engine::GameObject* theirs = other.gameObject() ? other.gameObject()->parent() : nullptr;
    if (mine && theirs && theirs->name() == mine->name()) Eat = on;
}

// A tap comes here too and is judged like a drop.
void B11Drag::onDrop(const DragDrop&) {
    engine::GameObject* animal = animalOfSide(gameObject()->parent());
    if (!Eat || eaten) {
        SoundManager::Instance()->PlayInCorrectSound();
        engine::Log::info("no");
        playIdle(animal);
        goBack(kGlideBackSeconds);
        return;
    }
    eaten = true;
    playChew(animal);
    if (controller) startRoutine(controller->checkWin());
    // The food is shrunk to nothing instead of being deactivated, as this component still runs
    // Sleep and the fades.
    gameObject()->transform().setLocalScale({0, 0, 0});
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
    if (engine::GameObject* bubble = animal ? animal->child(0) : nullptr) {
        // A quick feeding can come during the bubble's 3 s fade-in, and two colour tweens would
        // pull against each other.
        engine::tween::kill(bubble, engine::tween::Channel::Color);
        if (auto* sprite = bubble->getComponent<engine::SpriteRenderer>())
            engine::tween::color(this, sprite, kHidden, kFadeSeconds);
        if (engine::GameObject* picture = bubble->child(0))
            if (auto* sprite = picture->getComponent<engine::SpriteRenderer>())
                engine::tween::color(this, sprite, kHidden, kFadeSeconds);
    }
    startRoutine(Sleep());
}

engine::Routine B11Drag::Sleep() {
    co_await engine::wait(kChewSeconds);
    playIdle(animalOfSide(gameObject()->parent()));
}

} // namespace kibo
