/*
 * Builds the object tree that the controller and the slots later search by name. The builder
 * places the equation row, then the machine with its lever, figures and reels, and last the sound
 * sources, storing references in the controller as it goes. Names such as "Pos1", "numT", "da" and
 * "ani1" are looked up again at play time, so renaming one here means changing its lookup too.
 * Number texts stay unset until a level starts; only "=" is written here.
 */
#include "games/math/d9/D9Template.h"

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d9/D9Answer.h"
#include "games/math/d9/D9GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{24, 12};
// The equation row above the machine: operand, sign, operand, "=", result.
constexpr engine::Vec3 kEquation{-0.5f, 2.7f, 0};
// Local x positions in the row, 1.45 apart, in reading order. The blank and the known operand
// share kPos1 and kPos2 between them.
constexpr float kPos1 = -2.9f, kDau = -1.45f, kPos2 = 0, kBang = 1.45f, kNumY = 2.9f;
constexpr engine::Vec2 kBoxSize{1.3f, 1.3f};
constexpr float kNumberFont = 9.0f;
constexpr float kSignFont = 10.0f;
constexpr engine::Color kNumberColour{0.2f, 0.2f, 0.45f, 1};
constexpr engine::Color kSignColour{0.85f, 0.25f, 0.2f, 1};
// The machine below it, its lever on its right, its three slots in a row; the figures left of the machine.
constexpr engine::Vec3 kMachine{0.5f, -1.4f, 0};
constexpr engine::Vec2 kMachineSize{7.0f, 4.2f};
constexpr engine::Vec3 kLever{4.1f, 0.6f, 0};
constexpr engine::Vec2 kLeverSize{0.9f, 2.4f};
// Centres 2.1 apart with slots 1.75 wide leave a gap of 0.35, so neighbouring colliders do not
// overlap.
constexpr float kSlotXs[] = {-2.1f, 0, 2.1f};
constexpr float kSlotY = -0.1f;
constexpr engine::Vec2 kSlotSize{1.75f, 2.3f};
constexpr engine::Vec2 kStoneSize{1.5f, 1.5f};
constexpr float kStoneFont = 1.1f;
// Local to the machine, like the lever and the slots, so moving kMachine carries them all along.
constexpr engine::Vec3 kFigures[] = {{-5.5f, 0.6f, 0}, {-5.5f, -1.9f, 0}};
constexpr engine::Vec2 kFigureSize{1.8f, 1.8f};
constexpr float kFigureCycle = 0.6f;
// Draw order from back to front: backdrop -10, machine -1, boxes and lever 1, reels 2, equation
// texts 3, figures 4.
constexpr int kBackdropOrder = -10;
constexpr int kMachineOrder = -1;
constexpr int kBoxOrder = 1;
constexpr int kTextOrder = 3;
constexpr int kReelsOrder = 2;
constexpr int kFigureOrder = 4;

// Returns the component so that a caller can set its words at once, as is done for "=".
engine::TextRenderer* addText(engine::GameObject* obj, float size, engine::Color colour) {
    auto* t = obj->addComponent<engine::TextRenderer>();
    t->setFontSize(size);
    t->setAlignment(engine::TextAlign::Center);
    t->setColor(colour);
    t->setSortingOrder(kTextOrder);
    return t;
}

// A number box of the equation: a picture and its text child "Num".
engine::GameObject* addNumberBox(engine::GameObject* parent, const char* name, float x,
                                 const SpritePtr& art) {
    engine::GameObject* box = parent->createChild(name);
    box->transform().setLocalPosition({x, 0, 0});
    addSizedSprite(box, art, kBoxSize, kBoxOrder);
    // SetupPT finds this child by the path "NumX/Num" or "NumY/Num", in two steps for NumX.
    addText(box->createChild("Num"), kNumberFont, kNumberColour);
    return box;
}

// Sets anchored position and size on the rect, where the sprite objects use a local position.
engine::GameObject* uiChild(engine::GameObject& parent, const char* name, engine::Vec2 at,
                            engine::Vec2 size) {
    engine::GameObject* obj = engine::ui::createUiChild(parent, name);
    auto& rect = engine::ui::RectTransform::of(*obj);
    rect.setAnchoredPosition(at);
    rect.setSizeDelta(size);
    return obj;
}

engine::ui::Image* addImage(engine::GameObject* obj, SpritePtr sprite) {
    auto* image = obj->addComponent<engine::ui::Image>();
    image->setSprite(std::move(sprite));
    // The pictures take no raycasts of their own; the slot's box collider is its tap area.
    image->setRaycastTarget(false);
    return image;
}

// Entries that are not strings are skipped, and anything but an array gives an empty list.
std::vector<std::string> textsOf(const engine::Json& list) {
    std::vector<std::string> out;
    if (list.is_array())
        for (const auto& v : list)
            if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}
} // namespace

std::shared_ptr<engine::GameObject> buildD9Template(const engine::Json& params, const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D9");
    auto* controller = root->addComponent<D9GameController>();
    // The controller reads its records from this set at every level setup.
    controller->D9data = templateLevels<D9Level>(params, assets);
    engine::GameObject* backdrop = root->createChild("BackGround");
    backdrop->transform().setLocalPosition({0, 0, 1});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    const SpritePtr box = spriteParam(params, "box", assets);
    engine::GameObject* equation = root->createChild("PhepTinh");
    equation->transform().setLocalPosition(kEquation);
    equation->createChild("Pos1")->transform().setLocalPosition({kPos1, 0, 0});
    equation->createChild("Pos2")->transform().setLocalPosition({kPos2, 0, 0});
    engine::GameObject* sign = equation->createChild("Dau");
    sign->transform().setLocalPosition({kDau, 0, 0});
    addText(sign, kSignFont, kSignColour);
    engine::GameObject* equals = equation->createChild("Bang");
    equals->transform().setLocalPosition({kBang, 0, 0});
    addText(equals, kSignFont, kSignColour)->setText("=");
    addNumberBox(equation, "NumY", kNumY, box);
    // kPos1 here and kPos2 for the blank are only starting places; SetupPT sets both x positions
    // anew from the level's equation.
    controller->NumX = addNumberBox(equation, "NumX", kPos1, box);
    engine::GameObject* blank = equation->createChild("OTrong");
    blank->transform().setLocalPosition({kPos2, 0, 0});
    addSizedSprite(blank, spriteParam(params, "blank", assets), kBoxSize, kBoxOrder);
    engine::GameObject* shown = blank->createChild("numT");
    // Flat in x and y but with z already 1, so the tween to {1, 1, 1} on a right tap grows it in
    // the plane only.
    shown->transform().setLocalScale({0, 0, 1});
    addText(shown->createChild("Num"), kNumberFont, kNumberColour);
    controller->phepTinh = equation;
    controller->oTrong = blank;

    engine::GameObject* zone = root->createChild("GameZone");
    engine::GameObject* machine = zone->createChild("Machine");
    machine->transform().setLocalPosition(kMachine);
    addSizedSprite(machine, spriteParam(params, "machine", assets), kMachineSize, kMachineOrder);
    engine::GameObject* lever = machine->createChild("Cangat");
    lever->transform().setLocalPosition(kLever);
    // Both lever pictures are kept in the controller; the lever starts with nor, and SetupPT swaps
    // in gat when the reels begin.
    controller->nor = spriteParam(params, "nor", assets);
    controller->gat = spriteParam(params, "gat", assets);
    addSizedSprite(lever, controller->nor, kLeverSize, kBoxOrder);
    controller->cangat = lever;

    const engine::Json* figures = engine::findMember(params, "figures");
    for (int i = 0; i < 2; ++i) {
        // Gives "ani1" and "ani2", the names playFigures looks for.
        engine::GameObject* figure = machine->createChild("ani" + std::to_string(i + 1));
        figure->transform().setLocalPosition(kFigures[i]);
        auto* skeleton = figure->addComponent<engine::SkeletonAnimation>();
        std::vector<std::string> frames;
        // A missing or short "figures" list leaves frames empty; the figure is still made and
        // still gets both animations.
        if (figures && figures->is_array() && static_cast<int>(figures->size()) > i)
            frames = textsOf((*figures)[static_cast<size_t>(i)]);
        // The order matters, because animations are chosen by index: playFigures asks for 0,
        // "dance", and line by line below the start asks for 1, "idle". Idle holds just the first
        // frame, so the figure stands still.
        skeleton->setAnimations(
            {{"dance", kFigureCycle, frames},
             {"idle", kFigureCycle, frames.empty() ? frames : std::vector{frames.front()}}});
        skeleton->setPlaceholderSize(kFigureSize);
        skeleton->setSortingOrder(kFigureOrder);
        skeleton->setAnimation(1, true);
    }

    engine::GameObject* reels = engine::ui::createUiChild(*machine, "Reels");
    // A world-space canvas lets the slots use the machine's own units, such as 2.1 for a slot's x.
    auto* canvas = reels->addComponent<engine::ui::Canvas>(engine::ui::RenderMode::WorldSpace);
    canvas->setSortingOrder(kReelsOrder);
    engine::ui::RectTransform::of(*reels).setSizeDelta(kMachineSize);
    const SpritePtr stone = spriteParam(params, "stone", assets);
    const SpritePtr window = spriteParam(params, "window", assets);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Slot" + std::to_string(i + 1);
        engine::GameObject* slot = uiChild(*reels, name.c_str(), {kSlotXs[i], kSlotY}, kSlotSize);
        // Clips the stone to the slot: the window is 2.3 high, while DAFall carries the stone 4
        // below its start before putting it back.
        slot->addComponent<engine::ui::RectMask>();
        slot->addComponent<engine::BoxCollider>(kSlotSize);
        slot->addComponent<D9Answer>()->controller = controller;
        // The stone must start at y 0, since DAFall brings it to rest at 0 and uses its start as
        // the top of each pass.
        engine::GameObject* da = uiChild(*slot, "da", {0, 0}, kStoneSize);
        addImage(da, stone);
        auto* text = uiChild(*da, "Num", {0, 0}, kStoneSize)->addComponent<engine::ui::Text>();
        text->setFontSize(kStoneFont);
        text->setAlignment(engine::ui::Alignment::MiddleCenter);
        text->setColor(kNumberColour);
        // "Da" and "da" differ only in case: Correct shrinks this frame, while DAFall moves the
        // stone.
        addImage(uiChild(*slot, "Da", {0, 0}, kSlotSize), window);
        // Slots are added from left to right, which fixes the entry of dapan each one receives;
        // their number is also the least number of answers a record may have.
        controller->answers.emplace_back(slot);
    }

    controller->quaySo = root->createChild("QuaySo")->addComponent<engine::AudioSource>();
    controller->quaySo->setClip(clipParam(params, "quaySo", assets));
    controller->chonDung = root->createChild("ChonDung")->addComponent<engine::AudioSource>();
    controller->chonDung->setClip(clipParam(params, "chonDung", assets));
    return root;
}

} // namespace kibo
