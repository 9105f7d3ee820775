/*
 * Lets each tile judge whether the animal is on the path, record where to send it back, and feed
 * it. Contacts with the middle box set isIn per tile and are combined into the controller's
 * isInPath; once that is false, C23Character::update moves the animal to prePos, which the trigger
 * keeps fresh. Contact stays also choose the tile whose centre line the footprints follow. Eating
 * is a separate distance check, run each frame.
 */
#include "games/logic/c23/C23Path.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/FloatBob.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c23/C23Character.h"
#include "games/logic/c23/C23GameControler.h"

namespace kibo {
namespace {
// The collider of the animal whose contacts say on or off the path.
constexpr std::string_view kMiddleBox = "middleBox";
// The animal stands on a tile whose centre lies this near; it eats food this near.
constexpr float kStandOnDistance = 0.45f;
constexpr float kEatDistance = 0.4f;
// A tile records the return point at most this often, and the animal returns at this depth.
constexpr double kReturnPointSeconds = 0.1;
constexpr float kReturnDepth = -1.4f;

bool isMiddleBox(const engine::Collider& c) {
    return c.gameObject() && c.gameObject()->name() == kMiddleBox;
}

float planeDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec2{a.x - b.x, a.y - b.y}.length();
}
} // namespace

void C23Path::start() {
    startRoutine(Floatting());
}

engine::Routine C23Path::Floatting() {
    engine::GameObject* eat = gameObject()->findChild("eat");
    if (!eat || !controller) co_return;
    // Draws from the game's shared generator, so floats and board use one random sequence.
    co_await floatUpAndDown(eat, controller->ran());
}

void C23Path::update() {
    if (!controller || !controller->everythingloaded || eated || !controller->character) return;
    engine::GameObject* eat = gameObject()->findChild("eat");
    auto* food = eat ? eat->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!food || !food->hasSprite() || !eat->activeSelf()) return;
    if (planeDistance(controller->character->transform().position(), eat->transform().position()) >=
        kEatDistance)
        return;
    // Set once and never cleared here, so the sound and burst play a single time per tile.
    eated = true;
    SoundManager::Instance()->PlayCorrectSound();
    eat->setActive(false);
    if (auto* animal = controller->character->getComponent<C23Character>()) animal->Eatting();
}

void C23Path::onContactEnter(engine::Collider& other) {
    if (!isMiddleBox(other) || !controller) return;
    isIn = true;
    controller->isInPath = true;
}

void C23Path::onContactStay(engine::Collider&) {
    if (!controller || !controller->character) return;
    engine::GameObject* animal = controller->character.get();
    // Touching several tiles at once is normal near an edge; the distance to the centre picks the
    // one stood on.
    if (planeDistance(transform().position(), animal->transform().position()) < kStandOnDistance)
        if (auto* c = animal->getComponent<C23Character>()) c->pathIn = gameObject();
}

void C23Path::onContactExit(engine::Collider& other) {
    if (!isMiddleBox(other) || !controller) return;
    // Must precede the scan, because wayPaths holds this tile too. Moving from tile A to B, B's
    // isIn keeps the animal on the path when A reports its exit.
    isIn = false;
    for (const auto& tile : controller->wayPaths)
        if (tile)
            if (auto* path = tile->getComponent<C23Path>(); path && path->isIn) return;
    controller->isInPath = false;
}

void C23Path::onTriggerStay(engine::Collider& other) {
    if (!isMiddleBox(other) || !world() || world()->time() <= Timer) return;
    engine::GameObject* animal = other.gameObject()->parent();
    auto* c = animal ? animal->getComponent<C23Character>() : nullptr;
    if (!c) return;
    const engine::Vec3 at = animal->transform().position();
    // Only x and y are taken from the animal, as its own depth is the dragging one during a touch.
    c->prePos = {at.x, at.y, kReturnDepth};
    Timer = world()->time() + kReturnPointSeconds;
}

} // namespace kibo
