/*
 * Builds the whole D20 scene as one template from the given parameters: backdrop, pizza, phone
 * with its button and arrow, jars with their toppings, sparkle and sounds. The parts are wired to
 * the controller as they are made, but much is found later by name, so "Pizza", "Text1", "obj1",
 * "Button", "mui ten" and "Pos1" must stay in step with the code that looks them up. Ordered jars
 * are not chosen here; they all start alike below the view.
 */
#include "games/math/d20/D20Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d20/D20Food.h"
#include "games/math/d20/D20GameController.h"
#include "games/math/d20/D20Jar.h"
#include "games/math/d20/D20PhoneBut.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr engine::Vec3 kPizza{0.2f, -1.0f, 0};
constexpr engine::Vec2 kPizzaSize{4.4f, 4.4f};
// A little less than half the 4.4 picture. With the topping's own radius of 0.3, contact begins
// when the two centres are 2.3 apart.
constexpr float kPizzaRadius = 2.0f;
constexpr engine::Vec3 kPhone{4.6f, 1.0f, 0};
constexpr engine::Vec2 kPhoneSize{2.8f, 4.8f};
// Relative to the phone. Each count shares its height with the picture of the same index and
// stands 1 unit to its right.
constexpr engine::Vec3 kText[] = {{0.5f, 1.5f, -0.1f}, {0.5f, 0.5f, -0.1f}};
constexpr engine::Vec3 kPicture[] = {{-0.5f, 1.5f, -0.1f}, {-0.5f, 0.5f, -0.1f}};
constexpr engine::Vec2 kPictureSize{0.9f, 0.9f};
constexpr float kTextFontSize = 6;
constexpr engine::Vec3 kButton{0, -1.4f, -0.1f};
constexpr engine::Vec2 kButtonSize{1.8f, 0.9f};
// Relative to the button; the arrow swings over the 0.25 between these two heights.
constexpr engine::Vec3 kArrowFrom{0, 0.95f, -0.1f};
constexpr engine::Vec3 kArrowTo{0, 0.7f, -0.1f};
constexpr engine::Vec2 kArrowSize{0.7f, 0.7f};
// The jars wait below the view; the two ordered ones jump to these places.
constexpr engine::Vec3 kJarsWait{-4.4f, -7.0f, 0};
constexpr engine::Vec3 kPos1{-4.4f, 1.3f, 0};
constexpr engine::Vec3 kPos2{-4.4f, -2.2f, 0};
constexpr engine::Vec2 kJarSize{1.9f, 2.2f};
constexpr engine::Vec2 kToppingSize{0.75f, 0.75f};
constexpr float kToppingRadius = 0.3f;
// Higher orders are drawn over lower ones: a carried topping passes over pizza and phone, while
// the arrow and the sparkle stay above the topping.
constexpr int kBackdropOrder = -10;
constexpr int kPizzaOrder = -2;
constexpr int kPhoneOrder = -1;
constexpr int kPhoneItemOrder = 1;
constexpr int kToppingOrder = 3;
constexpr int kArrowOrder = 6;
constexpr int kParticleOrder = 8;
constexpr float kParticleSeconds = 1.5f;
} // namespace

std::shared_ptr<engine::GameObject> buildD20Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D20");
    auto* controller = root->addComponent<D20GameController>();
    controller->D20data = templateLevels<D20Level>(params, assets);

    engine::GameObject* backdrop = root->createChild("BackGround");
    backdrop->transform().setLocalPosition({0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* pizza = root->createChild("Pizza");
    pizza->transform().setLocalPosition(kPizza);
    addSizedSprite(pizza, spriteParam(params, "pizza", assets), kPizzaSize, kPizzaOrder);
    // D20Food reacts to contact with this collider and knows it by the object's name, not by a
    // reference.
    pizza->addComponent<engine::CircleCollider>(kPizzaRadius)->setTrigger(false);
    controller->pizza = pizza;

    engine::GameObject* phone = root->createChild("Phone");
    phone->transform().setLocalPosition(kPhone);
    addSizedSprite(phone, spriteParam(params, "phone", assets), kPhoneSize, kPhoneOrder);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* text = phone->createChild("Text" + std::to_string(i + 1));
        text->transform().setLocalPosition(kText[i]);
        auto* t = text->addComponent<engine::TextRenderer>();
        t->setFontSize(kTextFontSize);
        t->setAlignment(engine::TextAlign::Center);
        t->setSortingOrder(kPhoneItemOrder);
        engine::GameObject* picture = phone->createChild("obj" + std::to_string(i + 1));
        picture->transform().setLocalPosition(kPicture[i]);
        // Left without a picture, as the toppings are not known until the order is drawn;
        // Opening() fills it in.
        addSizedSprite(picture, nullptr, kPictureSize, kPhoneItemOrder);
    }
    engine::GameObject* button = phone->createChild("Button");
    button->transform().setLocalPosition(kButton);
    addSizedSprite(button, spriteParam(params, "button", assets), kButtonSize, kPhoneItemOrder);
    button->addComponent<engine::BoxCollider>(kButtonSize);
    auto* but = button->addComponent<D20PhoneBut>();
    but->controller = controller;
    engine::GameObject* arrow = button->createChild("mui ten");
    arrow->transform().setLocalPosition(kArrowFrom);
    addSizedSprite(arrow, spriteParam(params, "arrow", assets), kArrowSize, kArrowOrder);
    // Hidden at first: it is shown when the opening ends on level 1, otherwise by the hint timer.
    arrow->setActive(false);
    but->muiTen = arrow;
    engine::GameObject* from = button->createChild("ArrowFrom");
    from->transform().setLocalPosition(kArrowFrom);
    engine::GameObject* to = button->createChild("ArrowTo");
    to->transform().setLocalPosition(kArrowTo);
    // The swing goes to pos1 first. The arrow already stands at the upper place, so pos1 has to be
    // the lower one, or the first second would pass without movement.
    but->pos1 = to;
    but->pos2 = from;
    controller->phone = phone;

    engine::GameObject* jars = root->createChild("Jars");
    // The places must be children of the same parent as the jars, because the controller finds
    // them through the jar's parent.
    jars->createChild("Pos1")->transform().setLocalPosition(kPos1);
    jars->createChild("Pos2")->transform().setLocalPosition(kPos2);
    int n = 0;
    // A missing list, or one that is not an array, simply gives no jars; with fewer than two,
    // SetupGameData declares the game unplayable.
    if (const engine::Json* list = engine::findMember(params, "jars"); list && list->is_array())
        for (const engine::Json& spec : *list) {
            engine::GameObject* jar = jars->createChild("Jar" + std::to_string(++n));
            jar->transform().setLocalPosition(kJarsWait);
            addSizedSprite(jar, spriteParam(spec, "jar", assets), kJarSize);
            jar->addComponent<engine::BoxCollider>(kJarSize);
            auto* j = jar->addComponent<D20Jar>();
            j->controller = controller;
            const SpritePtr topping = spriteParam(spec, "topping", assets);
            engine::GameObject* food = jar->createChild("Food");
            addSizedSprite(food, topping, kToppingSize, kToppingOrder);
            food->addComponent<engine::CircleCollider>(kToppingRadius);
            food->addComponent<engine::Body>();
            food->addComponent<D20Food>();
            // The topping must stay inactive as a template, since pickking starts out true and an
            // active one would follow the pointer at once. tapJar() copies it and activates the
            // copy.
            food->setActive(false);
            j->food = food;
            // Both counts start at 0 and are filled in for the two drawn jars. The picture is the
            // topping's own, so the phone shows just what comes out of the jar.
            controller->jarsList.push_back({0, jar, topping, 0});
        }

    engine::GameObject* particle = root->createChild("Particle");
    particle->transform().setLocalPosition(kPizza);
    auto* effect = particle->addComponent<engine::ParticleEffect>();
    // The sparkle waits for DoneGame() to play it, so it must not start by itself when the scene
    // appears.
    effect->setPlayOnEnable(false);
    effect->setDuration(kParticleSeconds);
    effect->setParticleLifetime(kParticleSeconds);
    effect->setSortingOrder(kParticleOrder);
    controller->particalSys = particle;

    // Gives each sound a child and a source of its own, with the clip set in advance, so the
    // controller only has to call play().
    const auto output = [&](const char* name, const char* clip) {
        auto* source = root->createChild(name)->addComponent<engine::AudioSource>();
        source->setClip(clipParam(params, clip, assets));
        return source;
    };
    controller->amBat = output("AmBat", "jump");
    controller->amThaDo = output("AmThaDo", "place");
    return root;
}

} // namespace kibo
