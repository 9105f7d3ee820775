/*
 * Builds the object tree that the controller and the bubbles work on, and fills the controller's
 * level set, tails and sounds from the parameters. The children's names are a contract:
 * C30GameController and C30Answer find the animals, "img", "bubble" and "Slash" by name. Animals
 * and bursts start inactive, and are switched on by SetupGame and by Popping.
 */
#include "games/logic/c30/C30Template.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/logic/c30/C30Answer.h"
#include "games/logic/c30/C30GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
// The animal on the left, the bubbles in two rows on the right.
constexpr engine::Vec3 kAnimalPlace{-3.3f, -0.3f, 0};
constexpr float kAnimalSize = 4.2f;
// Columns are 3 apart and rows 3.8, so bubbles 2.5 wide leave gaps of 0.5 and 1.3. The build loop
// reads one place per bubble, so there must be at least four.
constexpr engine::Vec3 kBubblePlaces[] = {
    {0.9f, 1.9f, 0}, {3.9f, 1.9f, 0}, {0.9f, -1.9f, 0}, {3.9f, -1.9f, 0}};
// Half of the bubble picture's width, so the tap circle matches the picture; change the two
// together.
constexpr float kBubbleRadius = 1.25f;
constexpr engine::Vec2 kBubbleSize{2.5f, 2.5f};
constexpr engine::Vec2 kTailSize{1.6f, 1.6f};
constexpr engine::Vec2 kBurstSize{2.8f, 2.8f};
// The tail is drawn beneath the bubble's picture, and the burst above both.
constexpr int kTailOrder = 1;
constexpr int kBubbleOrder = 2;
constexpr int kBurstOrder = 3;
constexpr float kBurstSeconds = 0.5f;

// Gives an empty list for anything but an array, and skips entries that are not strings.
std::vector<std::string> textsOf(const engine::Json& list) {
    std::vector<std::string> out;
    if (list.is_array())
        for (const auto& v : list)
            if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

void addAnimal(engine::GameObject* parent, const engine::Json& spec) {
    // Lowered because the controller looks the child up by animalKey. An entry without a name adds
    // no child.
    const std::string name = animalKey(engine::getText(spec, "name"));
    if (name.empty()) return;
    engine::GameObject* animal = parent->createChild(name);
    auto* skeleton = animal->addComponent<engine::SkeletonAnimation>();
    // The order of the clips counts: the controller plays them by index, through firstIdx and
    // lastIdx.
    std::vector<engine::SkeletonClip> clips;
    if (const engine::Json* list = engine::findMember(spec, "animations"); list && list->is_array())
        for (const auto& a : *list)
            clips.push_back({engine::getText(a, "name"), a.value("seconds", 1.0f),
                             textsOf(a.value("frames", engine::Json::array()))});
    skeleton->setAnimations(std::move(clips));
    skeleton->setPlaceholderSize({kAnimalSize, kAnimalSize});
    animal->setActive(false);
}
} // namespace

std::shared_ptr<engine::GameObject> buildC30Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("C30");
    auto* controller = root->addComponent<C30GameController>();
    controller->C30data = templateLevels<C30Level>(params, assets);
    controller->tails = spriteListParam(params, "tails", assets);
    controller->sounds = clipListParam(params, "sounds", assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* animals = root->createChild("ani");
    animals->transform().setLocalPosition(kAnimalPlace);
    if (const engine::Json* list = engine::findMember(params, "animals"); list && list->is_array())
        for (const auto& spec : *list)
            addAnimal(animals, spec);
    controller->ani = animals;

    engine::GameObject* bubbles = root->createChild("Bubbles");
    const SpritePtr bubblePicture = spriteParam(params, "bubble", assets);
    const std::vector<std::string> burstFrames = textsOf(params.value("burst", engine::Json::array()));
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* bubble = bubbles->createChild("Bubble" + std::to_string(i + 1));
        bubble->transform().setLocalPosition(kBubblePlaces[i]);
        bubble->addComponent<engine::CircleCollider>(kBubbleRadius);
        // This points into the template tree. C30Answer::remapReferences passes it to the
        // remapper, as the controller does for ani, answers and animalSound; another reference
        // between objects of this tree needs the same.
        bubble->addComponent<C30Answer>()->controller = controller;
        // Has no picture yet; SetupGame sets the dealt tail on it.
        addSizedSprite(bubble->createChild("img"), nullptr, kTailSize, kTailOrder);
        addSizedSprite(bubble->createChild("bubble"), bubblePicture, kBubbleSize, kBubbleOrder);
        engine::GameObject* slash = bubble->createChild("Slash");
        auto* burst = slash->addComponent<engine::SkeletonAnimation>();
        // A single clip, at the index 0 that Popping plays and whose duration it waits for.
        burst->setAnimations({engine::SkeletonClip{"Slash", kBurstSeconds, burstFrames}});
        burst->setPlaceholderSize(kBurstSize);
        burst->setSortingOrder(kBurstOrder);
        slash->setActive(false);
        // SetupGameData refuses the level unless this list holds exactly four bubbles.
        controller->answers.emplace_back(bubble);
    }
    controller->animalSound = root->createChild("AnimalSound")->addComponent<engine::AudioSource>();
    return root;
}

} // namespace kibo
