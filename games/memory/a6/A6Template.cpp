#include "games/memory/a6/A6Template.h"

#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/memory/a6/A6Controller.h"
#include "games/memory/a6/A6ZController.h"
#include "games/memory/a6/A6ZOnClick.h"

namespace kibo {
namespace {
// The single row starts here; the two rows run from Pos2 to its first child, in the game's local space.
constexpr engine::Vec3 kPos1{-4.5f, -0.3f, 0};
constexpr engine::Vec3 kPos2{-4.6f, 1.5f, 0};
constexpr engine::Vec3 kPos2End{9.2f, 0, 0};
// Drawn size of a card and of the picture on it, in world units; the card takes taps on its whole area.
constexpr engine::Vec2 kCardSize{2.5f, 2.5f};
constexpr engine::Vec2 kPictureSize{1.9f, 1.9f};
// Sorting orders: the picture over the face, the cover over both.
constexpr int kFaceOrder = 1;
constexpr int kPictureOrder = 2;
constexpr int kCoverOrder = 3;

template <class Controller, class OnClick>
std::shared_ptr<engine::GameObject> buildPairMemory(const char* rootName, const engine::Json& params,
                                                    const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate(rootName);
    auto* controller = root->addComponent<Controller>();
    using Level = typename decltype(controller->data)::element_type;
    controller->data = templateLevels<Level>(params, assets);

    engine::GameObject* pos1 = root->createChild("Pos1");
    pos1->transform().setLocalPosition(kPos1);
    engine::GameObject* pos2 = root->createChild("Pos2");
    pos2->transform().setLocalPosition(kPos2);
    pos2->createChild("Pos2End")->transform().setLocalPosition(kPos2End);
    root->createChild("Cards");

    engine::GameObject* card = root->createChild("Card");
    addSizedSprite(card, spriteParam(params, "cardFace", assets), kCardSize, kFaceOrder);
    card->addComponent<engine::BoxCollider>(kCardSize);
    card->addComponent<OnClick>()->A6 = root.get();
    addSizedSprite(card->createChild("Cover"), spriteParam(params, "cardBack", assets), kCardSize,
                   kCoverOrder);
    addSizedSprite(card->createChild("Picture"), nullptr, kPictureSize, kPictureOrder);
    card->setActive(false);

    controller->TemplateCard = card;
    controller->Pos1 = pos1;
    controller->Pos2 = pos2;
    controller->MoBai = clipParam(params, "MoBai", assets);
    controller->UpBai = clipParam(params, "UpBai", assets);
    return root;
}
} // namespace

std::shared_ptr<engine::GameObject> buildA6Template(const engine::Json& params, const AssetResolver& assets) {
    return buildPairMemory<A6Controller, A6OnClick>("A6", params, assets);
}

std::shared_ptr<engine::GameObject> buildA6ZTemplate(const engine::Json& params,
                                                     const AssetResolver& assets) {
    return buildPairMemory<A6ZController, A6ZOnClick>("A6Z", params, assets);
}

} // namespace kibo
