/*
 * Builds the object tree that both games run on, with one function template parameterised by
 * controller and card behaviour. The tree is a contract with the runtime code, which finds the
 * container by name or parentage and the card's parts by child index. Only one card is made here,
 * and createCards later copies it into the container once per dealt card.
 */
#include "games/memory/a1/A1Template.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/memory/a1/A1Controller.h"
#include "games/memory/a1/A1ZController.h"
#include "games/memory/a1/A1ZOnClick.h"

namespace kibo {
namespace {
// The deck, in the game's local space: the grid's first row stands 5 units above it.
constexpr engine::Vec3 kDeckPosition{0, -1.5f, 0};
// Drawn size of a card and of the picture on its face, in world units; the card takes taps on its
// whole area.
constexpr engine::Vec2 kCardSize{2.2f, 2.2f};
constexpr engine::Vec2 kPictureSize{1.6f, 1.6f};
// Sorting orders: the picture draws over the face.
constexpr int kCardOrder = 1;
constexpr int kPictureOrder = 2;

template <class Controller, class OnClick>
std::shared_ptr<engine::GameObject> buildCardMemory(const char* rootName, const engine::Json& params,
                                                    const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate(rootName);
    auto* controller = root->addComponent<Controller>();
    using Level = typename decltype(controller->data)::element_type;
    controller->data = templateLevels<Level>(params, assets);

    // Cards must sit exactly two levels below the root, since A1OnClick::start takes a card's
    // grandparent as the controller's object.
    engine::GameObject* container = root->createChild("Game");
    engine::GameObject* card = root->createChild("Card");
    card->transform().setLocalPosition(kDeckPosition);
    card->addComponent<engine::BoxCollider>(kCardSize);
    card->addComponent<OnClick>();
    // Creation order matters: the face must be child 0 and the back child 1, because A1OnClick and
    // markCards look them up by index.
    engine::GameObject* face = card->createChild("Face");
    addSizedSprite(face, spriteParam(params, "cardFace", assets), kCardSize, kCardOrder);
    engine::GameObject* picture = face->createChild("Item");
    // The sprite stays empty until createCards sets the level's picture on this holder, before
    // copying the card.
    addSizedSprite(picture, nullptr, kPictureSize, kPictureOrder);
    // A hidden face is what marks a card as face down, and acceptsTap refuses a card whose face is
    // showing.
    face->setActive(false);
    engine::GameObject* back = card->createChild("Back");
    addSizedSprite(back, spriteParam(params, "cardBack", assets), kCardSize, kCardOrder);
    card->setActive(false);

    controller->Card = card;
    controller->Collapse = container;
    controller->chiaBai = clipParam(params, "chiaBai", assets);
    controller->MoBai = clipParam(params, "MoBai", assets);
    controller->UpBai = clipParam(params, "UpBai", assets);
    return root;
}
} // namespace

std::shared_ptr<engine::GameObject> buildA1Template(const engine::Json& params, const AssetResolver& assets) {
    return buildCardMemory<A1Controller, A1OnClick>("A1", params, assets);
}

std::shared_ptr<engine::GameObject> buildA1ZTemplate(const engine::Json& params,
                                                     const AssetResolver& assets) {
    return buildCardMemory<A1ZController, A1ZOnClick>("A1Z", params, assets);
}

} // namespace kibo
