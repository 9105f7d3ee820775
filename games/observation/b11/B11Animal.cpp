#include "games/observation/b11/B11Animal.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/games/TemplateParams.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b11/B11Drag.h"
#include "games/observation/b11/B11Scale.h"

namespace kibo {
namespace {
// Each animal stands this far outwards of its template place (world x).
constexpr float kAnimalShift = 0.5f;
// A side's food, and where its animal goes.
constexpr int kFoodChild = 1;
constexpr int kAnimalChild = 2;
// The bubble is the animal's child 0; its food picture is drawn over it at this size and order.
constexpr engine::Vec2 kBubbleFoodSize{1.0f, 1.0f};
constexpr int kBubbleFoodOrder = 1;
// The picture's scale factor for a bubble authored at scale 1, and for any other.
constexpr float kFullFactor = 1.0f;
constexpr float kHalfFactor = 0.5f;
} // namespace

engine::GameObject* animalOfSide(const engine::GameObject* side) {
    return side ? side->child(kAnimalChild) : nullptr;
}

void playIdle(engine::GameObject* animal) {
    if (auto* skeleton = animal ? animal->getComponent<engine::SkeletonAnimation>() : nullptr)
        skeleton->setAnimation("idle", true);
}

void playChew(engine::GameObject* animal) {
    if (auto* skeleton = animal ? animal->getComponent<engine::SkeletonAnimation>() : nullptr)
        skeleton->setAnimation(skeleton->hasAnimation("nhai") ? "nhai" : "action", true);
}

std::vector<engine::GameObject*> B11Animal::GetAnimals(const std::vector<std::string>& nameAnimal) const {
    std::vector<engine::GameObject*> found;
    for (const std::string& name : nameAnimal)
        for (const auto& animal : animals)
            if (animal && animal->name() == name) {
                found.push_back(animal.get());
                break;
            }
    return found;
}

void B11Animal::SetUpAnimal(const std::vector<engine::GameObject*>& ob, const std::vector<SpritePtr>& sp,
                            engine::Rng& ran) {
    engine::World* w = world();
    if (!w || ob.size() < 2 || sp.size() < 2) return;
    if (!audios.empty()) SoundManager::Instance()->PlaySound(pickOne(audios, ran));
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* side = gameObject()->child(i);
        if (!side || !ob[static_cast<size_t>(i)]) return;
        engine::GameObject* animal = w->instantiate(*ob[static_cast<size_t>(i)], side);
        animal->setActive(true);
        engine::GameObject* bubble = animal->child(0);
        // The picture's size follows the bubble's authored scale on both sides.
        const float factor = bubble && bubble->transform().localScale().x == 1 ? kFullFactor : kHalfFactor;
        if (i == 0 && bubble) bubble->addComponent<B11Scale>();
        engine::Vec3 p = animal->transform().position();
        p.x += i == 0 ? -kAnimalShift : kAnimalShift;
        p.z = 0;
        animal->transform().setPosition(p);
        playIdle(animal);
        if (bubble) {
            const SpritePtr& picture = sp[static_cast<size_t>(i)];
            engine::GameObject* food = bubble->createChild(picture ? picture->name : "food");
            addSizedSprite(food, picture, kBubbleFoodSize, kBubbleFoodOrder);
            // The right animal is mirrored below: its picture is mirrored back so it reads the same way.
            food->transform().setLocalScale({i == 0 ? factor : -factor, factor, 0});
        }
        if (i == 1) {
            const engine::Vec3 s = animal->transform().localScale();
            animal->transform().setLocalScale({-s.x, s.y, 0});
            if (bubble) bubble->addComponent<B11Scale>();
        }
    }
    for (int i = 0; i < 2; ++i)
        setSpriteOf(gameObject()->child(i)->child(kFoodChild), sp[static_cast<size_t>(i)]);
    engine::GameObject* food0 = gameObject()->child(0)->child(kFoodChild);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* foodJ = gameObject()->child(ran.rangeExcl(0, 2))->child(kFoodChild);
        if (!food0 || !foodJ) continue;
        const engine::Vec3 a = foodJ->transform().position();
        foodJ->transform().setPosition(food0->transform().position());
        food0->transform().setPosition(a);
    }
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* food = gameObject()->child(i)->child(kFoodChild))
            if (auto* drag = food->getComponent<B11Drag>()) drag->SetUpPos();
}

} // namespace kibo
