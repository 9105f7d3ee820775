/*
 * Builds the sequence game's object tree from the bundle's parameters and ties it to one
 * controller. The controller is added first, because the tiles point back to it and the level set,
 * backgrounds, tile rows, effect and sounds are stored in it as they are made. Numbers, labels and
 * chain backgrounds start unset: the tree holds the places for them, and play fills them in.
 */
#include "games/math/d25/D25Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d25/D25GameController.h"
#include "games/math/d25/D25Item.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The grid: tiles 1.5 apart in its own units (the chain's side-by-side test measures them), drawn larger.
constexpr engine::Vec3 kGridPlace{0, -0.2f, 0};
constexpr float kGridScale = 1.75f;
// Tiles are 1.36 wide, so 0.14 stays free between neighbours; with the grid's scale of 1.75 they
// stand 2.625 apart under the root. To resize the grid change kGridScale, since the side-by-side
// test depends on this step.
constexpr float kTileStep = 1.5f;
constexpr engine::Vec2 kTileSize{1.36f, 1.36f};
constexpr float kNumberFontSize = 6.5f;
constexpr engine::Vec3 kNumberPlace{0, 0.08f, 0};
constexpr float kLabelFontSize = 2.2f;
constexpr engine::Vec3 kLabelPlace{0, -0.45f, 0};
constexpr engine::Color kNumberColour{0.18f, 0.22f, 0.45f, 1};
constexpr engine::Color kLabelColour{0.75f, 0.2f, 0.15f, 1};
constexpr int kBackdropOrder = -10;
constexpr int kBaseOrder = -1;
constexpr int kChainOrder = 0;
constexpr int kTextOrder = 2;
constexpr int kParticleOrder = 5;
constexpr float kParticleSeconds = 1.5f;

// Texts share sorting order 2, above the tile's base (-1) and its chain background (0), so a
// chosen tile's background does not cover its number.
engine::TextRenderer* addText(engine::GameObject* tile, const char* name, engine::Vec3 at, float fontSize,
                              engine::Color colour) {
    engine::GameObject* obj = tile->createChild(name);
    obj->transform().setLocalPosition(at);
    auto* t = obj->addComponent<engine::TextRenderer>();
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAlign::Center);
    t->setColor(colour);
    t->setSortingOrder(kTextOrder);
    return t;
}
} // namespace

std::shared_ptr<engine::GameObject> buildD25Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D25");
    auto* controller = root->addComponent<D25GameController>();
    controller->D25data = templateLevels<D25Level>(params, assets);
    controller->itembgs = spriteListParam(params, "chainBackgrounds", assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* grid = root->createChild("Grid");
    grid->transform().setLocalPosition(kGridPlace);
    grid->transform().setLocalScale({kGridScale, kGridScale, 1});
    const SpritePtr plain = spriteParam(params, "tile", assets);
    for (int x = 0; x < 3; ++x) {
        D25GameController::Item row;
        for (int y = 0; y < 3; ++y) {
            engine::GameObject* tile = grid->createChild("Tile" + std::to_string(x * 3 + y + 1));
            // x is the row, counted downwards, and y the column: (0, 0) lies at (-1.5, 1.5), top
            // left, as "Tile1", and (2, 1) at (0, -1.5) as "Tile8".
            tile->transform().setLocalPosition(
                {kTileStep * static_cast<float>(y - 1), kTileStep * static_cast<float>(1 - x), 0});
            tile->transform().setLocalScale({0, 0, 1});
            // Without a sprite the base below shows through; the chain background goes on this
            // renderer, on the tile object itself.
            addSizedSprite(tile, nullptr, kTileSize, kChainOrder);
            addSizedSprite(tile->createChild("Base"), plain, kTileSize, kBaseOrder);
            addText(tile, "NumTxt", kNumberPlace, kNumberFontSize, kNumberColour);
            addText(tile, "Des", kLabelPlace, kLabelFontSize, kLabelColour);
            tile->addComponent<engine::BoxCollider>(kTileSize);
            tile->addComponent<D25Item>()->controller = controller;
            row.row.emplace_back(tile);
        }
        // Rows must be added in the order of x, or items[x].row[y] would no longer be the tile at
        // (x, y).
        controller->items.push_back(std::move(row));
    }

    engine::GameObject* particle = root->createChild("Particle");
    auto* effect = particle->addComponent<engine::ParticleEffect>();
    // The effect waits for an explicit play, so enabling the game's objects does not set it off.
    effect->setPlayOnEnable(false);
    effect->setDuration(kParticleSeconds);
    effect->setParticleLifetime(kParticleSeconds);
    effect->setSortingOrder(kParticleOrder);
    controller->partiSys = particle;

    const auto output = [&](const char* name, const char* clip) {
        auto* source = root->createChild(name)->addComponent<engine::AudioSource>();
        source->setClip(clipParam(params, clip, assets));
        return source;
    };
    controller->click = output("Click", "click");
    controller->unclick = output("Unclick", "unclick");
    controller->hienSo = output("Appear", "appear");
    return root;
}

} // namespace kibo
