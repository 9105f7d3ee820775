/*
 * Builds the object trees of both games from the sizes and places in the constants below and from
 * the pictures, clips and levels in the parameters. Each builder makes the root and its controller
 * first, because the button and the item template are given a pointer to that controller. The
 * objects made afterwards are written back into the controller's fields, which is how the game
 * routines find them. The shared helpers take the controller as a MakeNumberController, so they
 * serve both games.
 */
#include "games/math/d43/D43Template.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d43/D43But.h"
#include "games/math/d43/D43GameController.h"
#include "games/math/d43/D43Item.h"
#include "games/math/d43/D44GameController.h"
#include "games/math/d43/D44Item.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// Vehicles start this far above their place (local y 0), off the field.
constexpr float kOffFieldAbove = 10.0f;
// A picture's drawn size and box.
constexpr engine::Vec2 kItemSize{0.85f, 0.85f};
// Four by three gives the 12 slots that D43GameController::fitsScene asks of the truck; with
// fewer, no level would pass. The basket uses the same grid, so `coSan` and `max` can each go up
// to 12.
constexpr int kSlotColumns = 4;
constexpr int kSlotRows = 3;
constexpr engine::Vec2 kButtonSize{1.7f, 1.7f};
constexpr engine::Vec2 kHandSize{1.1f, 1.1f};
// D43: the truck on the left, the basket on the right, the button above the basket.
// The truck faces left: its slots lie on the cargo box at its right.
constexpr engine::Vec3 kTruckPlace{-2.75f, -0.4f, 0};
constexpr engine::Vec2 kTruckSize{7.0f, 4.6f};
// Rows are 0.68 apart and a picture is 0.85 tall, so at full scale neighbouring rows overlap by
// 0.17; across, the pictures just touch.
constexpr engine::Vec2 kTruckSlotPitch{0.85f, 0.68f};
constexpr engine::Vec3 kTruckSlotsCentre{1.4f, 0.5f, 0};
constexpr engine::Vec3 kBasketPlace{3.6f, -1.2f, 0};
// The basket spans x 1.3 to 5.9, and the truck in its place ends at -2.75 + 3.5 = 0.75. That
// leaves 0.55 between the two boxes, which a change of size or place would eat into.
constexpr engine::Vec2 kBasketSize{4.6f, 3.6f};
constexpr engine::Vec2 kBasketSlotPitch{0.95f, 0.85f};
constexpr engine::Vec3 kBasketSlotsCentre{0, -0.35f, 0};
// The button's lower edge is at 2.6 - 0.85 = 1.75, clear of the basket's top edge at -1.2 + 1.8 =
// 0.6.
constexpr engine::Vec3 kD43ButtonPlace{3.6f, 2.6f, 0};
// D44: the boat above the sea, the button at the right.
constexpr engine::Vec3 kBoatPlace{-1.2f, 1.3f, 0};
constexpr engine::Vec2 kBoatSize{6.4f, 3.4f};
constexpr engine::Vec2 kBoatSlotPitch{1.0f, 0.8f};
constexpr engine::Vec3 kBoatSlotsCentre{0, 0.35f, 0};
constexpr engine::Vec3 kSeaPlace{-0.6f, -3.3f, 0};
constexpr engine::Vec2 kSeaSize{10.6f, 2.8f};
constexpr engine::Vec2 kSeaSlotPitch{1.4f, 1.0f};
constexpr engine::Vec3 kD44ButtonPlace{5.3f, 1.6f, 0};
// Six by two makes 12 slots as well, for the boat and for the sea.
constexpr int kHolderColumns = 6;
constexpr int kHolderRows = 2;
// Sorting orders, back to front.
constexpr int kBackdropOrder = -10;
constexpr int kContainerOrder = 0;
// Above the containers, because a picture in a slot lies within its container's area and has to be
// drawn over it.
constexpr int kItemOrder = 2;
constexpr int kButtonOrder = 3;
constexpr int kHandOrder = 5;

// Slots "pos1"... in rows from the top, `columns` wide, centred on `centre`.
void addSlots(engine::GameObject* holder, int columns, int rows, engine::Vec2 pitch, engine::Vec3 centre) {
    int n = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The count runs on from row to row: with 4 columns, "pos5" begins the second row.
            engine::GameObject* slot = holder->createChild("pos" + std::to_string(++n));
            // Dividing by 2.0f keeps the half step an even count needs: 4 columns sit at -1.5,
            // -0.5, 0.5 and 1.5 pitches. For the truck, "pos1" is at x 1.4 - 1.5 * 0.85 = 0.125
            // and y 0.5 + 0.68 = 1.18, and "pos12" at 2.675 and -0.18.
            slot->transform().setLocalPosition({centre.x + (c - (columns - 1) / 2.0f) * pitch.x,
                                                centre.y + ((rows - 1) / 2.0f - r) * pitch.y, 0});
        }
}

engine::GameObject* addContainer(engine::GameObject* parent, const char* name, engine::Vec3 at,
                                 engine::Vec2 size, const SpritePtr& picture) {
    engine::GameObject* container = parent->createChild(name);
    container->transform().setLocalPosition(at);
    addSizedSprite(container, picture, size, kContainerOrder);
    // As large as the picture, so the collider also covers the space between and around the slots.
    container->addComponent<engine::BoxCollider>(size);
    return container;
}

engine::Ref<engine::AudioSource> addSource(engine::GameObject* root, const char* name, ClipPtr clip) {
    // A child object for each source keeps several sources apart by name under one root.
    auto* source = root->createChild(name)->addComponent<engine::AudioSource>();
    source->setClip(std::move(clip));
    return source;
}

std::vector<engine::SkeletonClip> figureClips(std::initializer_list<const char*> names) {
    std::vector<engine::SkeletonClip> clips;
    for (const char* n : names)
        clips.push_back({n, 1.0f});
    return clips;
}

engine::SkeletonAnimation* addFigure(engine::GameObject* obj, std::initializer_list<const char*> names) {
    auto* figure = obj->addComponent<engine::SkeletonAnimation>();
    figure->setAnimations(figureClips(names));
    figure->setPlaceholderSize({0, 0});
    return figure;
}

// What both games share: the backdrop, the item template, the hand, the pick-up and appear sounds.
template <class Item>
void addShared(engine::GameObject* root, MakeNumberController* controller, const engine::Json& params,
               const AssetResolver& assets, engine::Ref<engine::GameObject>& tay) {
    engine::GameObject* item = root->createChild("Item");
    addSizedSprite(item, nullptr, kItemSize, kItemOrder);
    item->addComponent<engine::BoxCollider>(kItemSize);
    item->addComponent<engine::Body>();
    item->addComponent<Item>()->controller = controller;
    // Flat in x and y, so a copy shows nothing, even when active, until its scale is raised.
    item->transform().setLocalScale({0, 0, 1});
    item->setActive(false);
    controller->item = item;

    engine::GameObject* hand = root->createChild("Tay");
    addSizedSprite(hand, spriteParam(params, "hand", assets), kHandSize, kHandOrder);
    hand->setActive(false);
    // Written through a reference to the caller's field: D43GameController declares `tay` itself,
    // so the base pointer `controller` does not lead to it.
    tay = hand;

    controller->keoVat = addSource(root, "PickUpSound", clipParam(params, "pickUp", assets));
    // Starts without a clip, because the appear sounds are a list, stored in `clips` by the next
    // line.
    controller->xuatHien = addSource(root, "AppearSound", nullptr);
    controller->clips = clipListParam(params, "appearSounds", assets);
}

// `Button` can be a component with a `controller` field that accepts a MakeNumberController
// pointer.
template <class Button>
Button* addButton(engine::GameObject* root, engine::Vec3 at, MakeNumberController* controller,
                  const engine::Json& params, const AssetResolver& assets) {
    engine::GameObject* obj = root->createChild("But");
    obj->transform().setLocalPosition(at);
    addSizedSprite(obj, spriteParam(params, "button", assets), kButtonSize, kButtonOrder);
    obj->addComponent<engine::BoxCollider>(kButtonSize);
    auto* button = obj->addComponent<Button>();
    button->controller = controller;
    return button;
}
} // namespace

std::shared_ptr<engine::GameObject> buildD43Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D43");
    auto* controller = root->addComponent<D43GameController>();
    controller->D43data = templateLevels<D43Level>(params, assets);
    addSizedSprite(root->createChild("Background"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    // Holds the truck's resting place, so that the truck's own local y is 0 there. The truck
    // starts at -0.4 + 10 = 9.6 above the root's origin, SetupLevel brings its local y from 10 to
    // 0, and DoneGame raises it by 8.
    engine::GameObject* road = root->createChild("Road");
    road->transform().setLocalPosition(kTruckPlace);
    engine::GameObject* truck =
        addContainer(road, "Truck", {0, kOffFieldAbove, 0}, kTruckSize, spriteParam(params, "truck", assets));
    addSlots(truck, kSlotColumns, kSlotRows, kTruckSlotPitch, kTruckSlotsCentre);
    controller->truck = truck;
    engine::GameObject* basket =
        addContainer(root.get(), "Gio", kBasketPlace, kBasketSize, spriteParam(params, "basket", assets));
    addSlots(basket, kSlotColumns, kSlotRows, kBasketSlotPitch, kBasketSlotsCentre);
    controller->gio = basket;

    controller->but = addButton<D43But>(root.get(), kD43ButtonPlace, controller, params, assets);
    addShared<D43Item>(root.get(), controller, params, assets, controller->tay);
    controller->xeVao = addSource(root.get(), "TruckIn", clipParam(params, "truckIn", assets));
    controller->xeRa = addSource(root.get(), "TruckOut", clipParam(params, "truckOut", assets));
    return root;
}

std::shared_ptr<engine::GameObject> buildD44Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D44");
    auto* controller = root->addComponent<D44GameController>();
    controller->D44data = templateLevels<D44Level>(params, assets);
    engine::GameObject* backdrop = root->createChild("Background");
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);
    controller->bg = addFigure(backdrop, {"idle"});

    // The boat's place is local y 0 of "Water", where it sails to; the sea stands below.
    engine::GameObject* water = root->createChild("Water");
    water->transform().setLocalPosition(kBoatPlace);
    // What differs between the boat and the sea; the loop below builds the rest alike. `field`
    // refers to the controller's own Ref, so assigning to it in the loop sets the controller, not
    // a copy.
    struct Holder {
        engine::GameObject* parent;
        const char* name;
        engine::Vec3 at;
        engine::Vec2 size, pitch;
        engine::Vec3 slotsCentre;
        const char* picture;
        engine::Ref<engine::GameObject>& field;
    };
    const Holder holders[] = {
        {water,
         "Boat",
         {0, kOffFieldAbove, 0},
         kBoatSize,
         kBoatSlotPitch,
         kBoatSlotsCentre,
         "boat",
         controller->boat},
        {root.get(), "Sea", kSeaPlace, kSeaSize, kSeaSlotPitch, {0, 0, 0}, "sea", controller->seaField},
    };
    for (const Holder& h : holders) {
        engine::GameObject* container =
            addContainer(h.parent, h.name, h.at, h.size, spriteParam(params, h.picture, assets));
        // Slots hang at container/ani/bf here, not directly on the container as in D43, so a
        // search for them has to start from "bf".
        engine::GameObject* ani = container->createChild("ani");
        addFigure(ani, {"in", "idle", "sail"});
        // The boat's slots run from -2.5, 0.75 to 2.5, -0.05; the sea's wider pitch spreads its
        // own from x -3.5 to 3.5.
        addSlots(ani->createChild("bf"), kHolderColumns, kHolderRows, h.pitch, h.slotsCentre);
        h.field = container;
    }

    D44But* button = addButton<D44But>(root.get(), kD44ButtonPlace, controller, params, assets);
    addFigure(button->gameObject()->createChild("ani"), {"idle"});
    controller->but = button;
    addShared<D44Item>(root.get(), controller, params, assets, controller->tay);
    controller->thuyenVao = addSource(root.get(), "BoatIn", clipParam(params, "boatIn", assets));
    controller->thuyenRa = addSource(root.get(), "BoatOut", clipParam(params, "boatOut", assets));
    return root;
}

} // namespace kibo
