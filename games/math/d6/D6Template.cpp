/*
 * Builds the D6 object tree and wires the controller to it. A first pass over arrays indexed 0 to
 * 2 makes the characters and boards, a second hangs a draggable group under each character, and a
 * last step makes the item templates. The controller receives the groups and templates in index
 * order; each group receives the character list, the two clips and the controller. The groups hold
 * no items and the labels no text yet: the tree is only the starting state.
 */
#include "games/math/d6/D6Template.h"

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d6/D6Controller.h"
#include "games/math/d6/D6Move.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// Index i joins the name, label and x of one character across these three arrays, so they must
// keep the same order and at least the three entries the loops read.
constexpr const char* kCharacters[] = {"Bear", "Pig", "Frog"};
constexpr const char* kLabels[] = {"One", "Two", "Three"};
constexpr float kCharacterX[] = {-4.2f, 0, 4.2f};
constexpr float kCharacterY = 1.1f;
// The characters are authored at this scale, their groups' boxes and items with them.
constexpr float kCharacterScale = 0.4f;
constexpr engine::Vec2 kCharacterSize{6.5f, 6.5f};
// Each group stands before its character, its first row this far below it (in the character's units).
constexpr engine::Vec3 kGroupPlace{0, -5.5f, -0.5f};
constexpr engine::Vec2 kSingleBox{1, 1};
constexpr float kBoardY = 3.2f;
constexpr engine::Vec2 kBoardSize{1.5f, 1.2f};
constexpr float kLabelFontSize = 6;
constexpr engine::Color kLabelColour{0.2f, 0.25f, 0.55f, 1};
// In the character's units: under a group at scale 0.4 an item is drawn 1.6 x 0.4 = 0.64 wide, and
// the group's 1 x 1 box covers 0.4.
constexpr engine::Vec2 kItemSize{1.6f, 1.6f};
constexpr int kBackdropOrder = -10;
constexpr int kBoardOrder = -1;
constexpr int kLabelOrder = 2;
constexpr FigureAnimation kAnimations[] = {{"idle", 2.0f}, {"dung", 1.2f}, {"sai", 1.0f}};

} // namespace

std::shared_ptr<engine::GameObject> buildD6Template(const engine::Json& params, const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D6");
    auto* controller = root->addComponent<D6Controller>();
    controller->data = templateLevels<D6GameData>(params, assets);
    controller->audioRandom = clipListParam(params, "appearSounds", assets);

    engine::GameObject* backdrop = root->createChild("BackGround");
    backdrop->transform().setLocalPosition({0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    const ClipPtr right = clipParam(params, "right", assets);
    const ClipPtr wrong = clipParam(params, "wrong", assets);
    const SpritePtr boardPicture = spriteParam(params, "board", assets);
    const engine::Json* characterList = engine::findMember(params, "characters");
    // Null when the list is absent, not an array or too short, so missing frames reach figureClips
    // as a null pointer instead of being read out of range.
    auto characterParams = [&](size_t i) -> const engine::Json* {
        return characterList && characterList->is_array() && i < characterList->size() ? &(*characterList)[i]
                                                                                       : nullptr;
    };
    engine::GameObject* characters = root->createChild("Characters");
    std::vector<engine::Ref<engine::GameObject>> all;
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* character = characters->createChild(kCharacters[i]);
        character->transform().setLocalPosition({kCharacterX[i], kCharacterY, 0});
        character->transform().setLocalScale({kCharacterScale, kCharacterScale, 1});
        auto* skeleton = character->addComponent<engine::SkeletonAnimation>();
        skeleton->setAnimations(figureClips(characterParams(i), kAnimations));
        skeleton->setPlaceholderSize(kCharacterSize);
        skeleton->setLoop(true);
        skeleton->setAnimationName("idle");
        all.emplace_back(character);

        // Boards count from 1 and hang from the root, so the character's scale does not shrink
        // them.
        engine::GameObject* board = root->createChild("Board" + std::to_string(i + 1));
        board->transform().setLocalPosition({kCharacterX[i], kBoardY, 0});
        addSizedSprite(board, boardPicture, kBoardSize, kBoardOrder);
        auto* label = board->createChild(kLabels[i])->addComponent<engine::TextRenderer>();
        label->setFontSize(kLabelFontSize);
        label->setAlignment(engine::TextAlign::Center);
        label->setColor(kLabelColour);
        label->setSortingOrder(kLabelOrder);
    }
    // A separate loop, because each D6Move takes its own copy of the character list: set during
    // the first loop, the first group would know one character only.
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* group = all[i]->createChild(std::to_string(i));
        // Measured from the root, the group stands at y = 1.1 - 5.5 x 0.4 = -1.1.
        group->transform().setLocalPosition(kGroupPlace);
        group->addComponent<engine::BoxCollider>(kSingleBox);
        auto* move = group->addComponent<D6Move>();
        move->Qv = all;
        move->Dung = right;
        move->Sai = wrong;
        move->controller = controller;
        // Position i in Collapse is the group that belongs to character i.
        controller->Collapse.emplace_back(group);
    }

    engine::GameObject* templates = root->createChild("Templates");
    // The inactive parent keeps the item patterns out of the visible scene.
    templates->setActive(false);
    const std::vector<SpritePtr> pictures = spriteListParam(params, "items", assets);
    // Pictures after the third are ignored; a shorter list gives fewer templates, so Items can
    // hold less than three.
    for (size_t i = 0; i < pictures.size() && i < 3; ++i) {
        engine::GameObject* kind = templates->createChild("Item" + std::to_string(i));
        addSizedSprite(kind, pictures[i], kItemSize);
        controller->Items.emplace_back(kind);
    }
    return root;
}

} // namespace kibo
