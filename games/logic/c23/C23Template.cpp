#include "games/logic/c23/C23Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/logic/c23/C23Character.h"
#include "games/logic/c23/C23FootPrint.h"
#include "games/logic/c23/C23GameControler.h"
#include "games/logic/c23/C23Path.h"

namespace kibo {
namespace {
// Distance between cell centres; the grid's corner cells (the goal object's and the start's), centred on the
// game area a little low, so that the animal's hops on the goal stay in the picture.
constexpr float kPitch = 1.2f;
constexpr float kGridLower = 0.2f;
constexpr engine::Vec3 kGoalPos{-3 * kPitch, 3 * kPitch - kGridLower, -0.5f};
constexpr engine::Vec3 kStartPos{3 * kPitch, -3 * kPitch - kGridLower, 0};
// A tile is a square with a bridge over the gap towards the tile laid before it, so that only tiles laid one
// after the other join; the middle box is narrower than the gap, so it cannot cross to a tile that does not
// join, and wide enough to reach within the win distance of the goal from the tile beside it.
constexpr float kTileSide = 0.8f;
constexpr float kTileGap = kPitch - kTileSide;
constexpr engine::Vec2 kMiddleBox{0.24f, 0.24f};
// The press box of the animal and its picture (scaled to 0.6 or 1 as it appears); the middle box lies just
// behind the press box, so a press always finds the animal.
constexpr engine::Vec2 kAnimalPress{1, 1};
constexpr engine::Vec2 kAnimalPicture{1.6f, 1.6f};
constexpr float kMiddleBoxBehind = 0.1f;
// The animal stands on the start, in front of the tiles.
constexpr float kAnimalDepth = -1.4f;
constexpr engine::Vec2 kFoodSize{0.6f, 0.6f};
constexpr engine::Vec2 kGoalSize{1.3f, 1.3f};
constexpr engine::Vec2 kGoalPadSize{1.0f, 1.0f};
constexpr engine::Vec2 kStartSize{1.1f, 1.1f};
constexpr engine::Vec2 kFootSize{0.34f, 0.22f};
constexpr engine::Vec2 kBackdropSize{18, 10};
// Where the animal lands on the goal when it wins.
constexpr engine::Vec3 kAniOnGoal{0, -0.3f, -0.9f};
// The eating burst.
constexpr float kBurstSeconds = 0.4f;
constexpr float kBurstLifetime = 0.4f;
// Sorting orders, back to front.
constexpr int kBackdropOrder = -10;
constexpr int kTileOrder = 1;
constexpr int kStartOrder = 2;
constexpr int kGoalOrder = 2;
constexpr int kFoodOrder = 3;
constexpr int kFootOrder = 4;
constexpr int kAnimalOrder = 6;
constexpr int kBurstOrder = 7;

// One tile template: `towardPrevious` points at the cell laid before it.
void addTile(engine::GameObject* tiles, const char* name, engine::Vec2 towardPrevious) {
    engine::GameObject* tile = tiles->createChild(name);
    tile->addComponent<C23Path>();
    const engine::Vec2 size{kTileSide + kTileGap * std::abs(towardPrevious.x),
                            kTileSide + kTileGap * std::abs(towardPrevious.y)};
    const engine::Vec2 offset = towardPrevious * (kTileGap / 2);
    tile->addComponent<engine::BoxCollider>(size)->setOffset(offset);
    auto* trigger = tile->addComponent<engine::BoxCollider>(engine::Vec2{kTileSide, kTileSide});
    trigger->setTrigger(true);
    engine::GameObject* img = tile->createChild("img");
    img->transform().setLocalPosition({offset.x, offset.y, 0});
    addSizedSprite(img, nullptr, size, kTileOrder);
    engine::GameObject* eat = tile->createChild("eat");
    eat->transform().setLocalPosition({0, 0, -0.05f});
    addSizedSprite(eat, nullptr, kFoodSize, kFoodOrder);
}

C23GameControler::GameC23Item addTheme(engine::GameObject* themes, const engine::Json& theme,
                                       const engine::Json& params, const AssetResolver& assets) {
    C23GameControler::GameC23Item item;
    item.character = spriteParam(theme, "character", assets);
    item.charWin = spriteParam(theme, "charWin", assets);
    item.food = spriteParam(theme, "food", assets);
    item.imgWayPath = spriteParam(theme, "imgWayPath", assets);
    item.oStart = spriteParam(theme, "oStart", assets);
    item.amXuatHien = clipParam(theme, "amXuatHien", assets);

    engine::GameObject* holder = themes->createChild(engine::getText(theme, "name", "Theme"));
    engine::GameObject* goal = holder->createChild(engine::getText(theme, "goalName", "Goal"));
    addSizedSprite(goal, spriteParam(theme, "goal", assets), kGoalSize, kGoalOrder);
    engine::GameObject* dich = goal->createChild("dich");
    dich->transform().setLocalPosition({0, -kPitch, 0.05f});
    addSizedSprite(dich, spriteParam(params, "goalPad", assets), kGoalPadSize, kTileOrder);
    goal->createChild("Ani")->transform().setLocalPosition(kAniOnGoal);
    item.goal = goal;

    engine::GameObject* bg = holder->createChild("bg");
    bg->transform().setLocalPosition({0, 0, 1});
    addSizedSprite(bg, spriteParam(theme, "bg", assets), kBackdropSize, kBackdropOrder);
    item.bg = bg;

    engine::GameObject* foot = holder->createChild("foot");
    foot->addComponent<C23FootPrint>();
    addSizedSprite(foot, spriteParam(theme, "foot", assets), kFootSize, kFootOrder);
    item.foot = foot;
    return item;
}
} // namespace

std::shared_ptr<engine::GameObject> buildC23Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("C23");
    auto* controller = root->addComponent<C23GameControler>();
    controller->C23data = templateLevels<C23Level>(params, assets);

    engine::GameObject* zone = root->createChild("GameZone");
    zone->createChild("GoalPos")->transform().setLocalPosition(kGoalPos);
    zone->createChild("Path");

    engine::GameObject* start = root->createChild("Start");
    start->transform().setLocalPosition(kStartPos);
    addSizedSprite(start, nullptr, kStartSize, kStartOrder);
    controller->start = start;

    engine::GameObject* animal = zone->createChild("Character");
    animal->transform().setLocalPosition({kStartPos.x, kStartPos.y, kAnimalDepth});
    animal->addComponent<engine::Body>();
    animal->addComponent<engine::BoxCollider>(kAnimalPress);
    animal->addComponent<C23Character>()->controler = controller;
    engine::GameObject* img = animal->createChild("img");
    addSizedSprite(img, nullptr, kAnimalPicture, kAnimalOrder);
    img->transform().setLocalScale({0, 0, 1});
    engine::GameObject* middle = animal->createChild("middleBox");
    middle->transform().setLocalPosition({0, 0, kMiddleBoxBehind});
    middle->addComponent<engine::BoxCollider>(kMiddleBox);
    engine::GameObject* burst = animal->createChild("Particle System Eatting");
    auto* effect = burst->addComponent<engine::ParticleEffect>();
    effect->setPlayOnEnable(false);
    effect->setDuration(kBurstSeconds);
    effect->setParticleLifetime(kBurstLifetime);
    effect->setSortingOrder(kBurstOrder);
    controller->character = animal;

    engine::GameObject* tiles = root->createChild("Tiles");
    addTile(tiles, "up", {0, -1});
    addTile(tiles, "down", {0, 1});
    addTile(tiles, "left", {1, 0});
    addTile(tiles, "right", {-1, 0});
    controller->up = tiles->findChild("up");
    controller->down = tiles->findChild("down");
    controller->left = tiles->findChild("left");
    controller->right = tiles->findChild("right");
    tiles->setActive(false);

    engine::GameObject* themes = root->createChild("Themes");
    if (const engine::Json* list = engine::findMember(params, "themes"); list && list->is_array())
        for (const engine::Json& theme : *list)
            if (theme.is_object()) controller->gameSetups.push_back(addTheme(themes, theme, params, assets));
    themes->setActive(false);

    auto* footstep = root->createChild("FootstepSound")->addComponent<engine::AudioSource>();
    footstep->setClip(clipParam(params, "footstep", assets));
    controller->buocChan = footstep;
    controller->xuatHien = root->createChild("AppearSound")->addComponent<engine::AudioSource>();
    return root;
}

} // namespace kibo
