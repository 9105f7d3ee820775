/*
 * Builds the D8 object tree and hands its parts to the controller: the text, three answer boxes,
 * the counter and strike patterns, and the pictures and clips. Everything that depends on the
 * level is left blank, namely the word, the borders and the counter picture, and is filled in
 * while the game runs. The boxes are registered from top to bottom, and that order gives them
 * their numbers.
 */
#include "games/math/d8/D8Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d8/D8Answer.h"
#include "games/math/d8/D8GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{24, 12};
constexpr engine::Vec3 kTextPlace{-3.95f, 0.3f, 0};
constexpr engine::Vec2 kTextBoardSize{4.4f, 3.0f};
constexpr float kTextFontSize = 11.0f;
constexpr engine::Color kTextColour{0.25f, 0.2f, 0.55f, 1};
// The boxes stand one above the other, right of the text; a row of counters begins near a box's left end.
constexpr float kBoxX = 2.5f;
// The boxes stand 2.4 apart and are 2.0 high, which leaves gaps of 0.4; the 2.3 high borders still
// clear each other by 0.1.
constexpr float kBoxYs[] = {2.6f, 0.2f, -2.2f};
constexpr engine::Vec2 kBoxSize{7.2f, 2.0f};
constexpr engine::Vec2 kBorderSize{7.5f, 2.3f};
// A box reaches 3.6 to the left of its middle, so the first counter's middle lies 0.5 inside the
// edge. At 0.5 a step a thirteenth counter would stand at x = 2.9, still inside.
constexpr engine::Vec3 kSpawnPlace{-3.1f, 0, -0.05f};
// The counter's and the strike mark's drawn size at scale 1 (they grow to 0.15 x 0.18 and 1.1).
constexpr engine::Vec2 kCounterArt{2.6f, 2.6f};
// Fully grown, a counter measures 0.39 x 0.468 and a strike 0.55 x 0.55: counters 0.5 apart do not
// touch, and a strike covers its counter.
constexpr engine::Vec2 kStrikeArt{0.5f, 0.5f};
constexpr int kBackdropOrder = -10;
constexpr int kBoardOrder = -1;
constexpr int kBoxOrder = 1;
constexpr int kBorderOrder = 2;
constexpr int kCounterOrder = 3;
constexpr int kStrikeOrder = 4;
constexpr int kTextOrder = 3;
} // namespace

std::shared_ptr<engine::GameObject> buildD8Template(const engine::Json& params, const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D8");
    auto* controller = root->addComponent<D8GameController>();
    controller->D8data = templateLevels<D8Level>(params, assets);
    engine::GameObject* backdrop = root->createChild("BackGround");
    backdrop->transform().setLocalPosition({0, 0, 1});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* board = root->createChild("TextBoard");
    board->transform().setLocalPosition(kTextPlace);
    addSizedSprite(board, spriteParam(params, "textBoard", assets), kTextBoardSize, kBoardOrder);
    // A sibling of the board rather than its child; the text's scale of 0 hides it until
    // SetupLevel makes it grow, while the board shows from the start.
    engine::GameObject* text = root->createChild("pt");
    text->transform().setLocalPosition(kTextPlace);
    text->transform().setLocalScale({0, 0, 1});
    auto* word = text->createChild("Word")->addComponent<engine::TextRenderer>();
    word->setFontSize(kTextFontSize);
    word->setAlignment(engine::TextAlign::Center);
    word->setColor(kTextColour);
    word->setSortingOrder(kTextOrder);
    controller->pt = text;

    const SpritePtr boxArt = spriteParam(params, "box", assets);
    engine::GameObject* boxes = root->createChild("Answers");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* box = boxes->createChild("Box" + std::to_string(i + 1));
        box->transform().setLocalPosition({kBoxX, kBoxYs[i], 0});
        addSizedSprite(box, boxArt, kBoxSize, kBoxOrder);
        box->addComponent<engine::BoxCollider>(kBoxSize);
        box->addComponent<D8Answer>()->controller = controller;
        box->createChild("SpawnPos")->transform().setLocalPosition(kSpawnPlace);
        // Sized but without a picture, so no border shows until D8Answer sets one after a tap.
        addSizedSprite(box->createChild("Bor"), nullptr, kBorderSize, kBorderOrder);
        // Order matters: the box at index i takes the record's Ans[i] and is number i + 1 for
        // correctIdx.
        controller->answers.emplace_back(box);
    }

    engine::GameObject* counter = root->createChild("Item");
    // No picture here, since fillBox gives each copy the one the level names.
    addSizedSprite(counter, nullptr, kCounterArt, kCounterOrder);
    counter->setActive(false);
    engine::GameObject* strike = root->createChild("Gach");
    addSizedSprite(strike, spriteParam(params, "gach", assets), kStrikeArt, kStrikeOrder);
    strike->setActive(false);
    controller->item = counter;
    controller->gach = strike;

    controller->correctBor = spriteParam(params, "correctBor", assets);
    controller->wrongBor = spriteParam(params, "wrongBor", assets);
    // A record's keyImg is looked up among these pictures by name, and a level whose name is not
    // found ends at once.
    controller->LBD8 = spriteListParam(params, "LBD8", assets);
    // May be empty; the boxes then fill without a sound.
    controller->audioClips = clipListParam(params, "audioClips", assets);
    return root;
}

} // namespace kibo
