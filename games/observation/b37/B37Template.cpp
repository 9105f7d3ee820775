/*
 * Builds the game's template tree and wires it to the controller. The backdrop, table and tray are
 * placed under the root as they will be seen; the cakes and shape icons go under inactive holders,
 * as a stock the controller copies from when a level starts. Pictures and clips are named in
 * params and found through the asset resolver. The names given to cakes, icons and clips matter,
 * because the controller matches shapes by them.
 */
#include "games/observation/b37/B37Template.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b37/B37Cake.h"
#include "games/observation/b37/B37GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{19.2f, 10.8f};
constexpr int kBackdropOrder = -10;
// The table (the cakes' places are relative to it) and the tray above it.
constexpr engine::Vec3 kTablePlace{0, -1.9f, 0};
constexpr engine::Vec2 kTableSize{9.6f, 3.9f};
constexpr engine::Vec3 kTrayPlace{0.6f, 2.7f, 0};
constexpr engine::Vec2 kTraySize{3.4f, 1.5f};
// A cake is authored at this size; it is shown at the game's growth factor (35%).
constexpr engine::Vec2 kCakeSize{4.0f, 4.0f};
constexpr engine::Vec2 kIconSize{0.85f, 0.85f};
// From back to front: table, tray, icons, cakes, so a cake dragged onto the tray is drawn over its
// icons.
constexpr int kTableOrder = -1;
constexpr int kTrayOrder = 0;
constexpr int kIconOrder = 1;
constexpr int kCakeOrder = 2;

engine::GameObject* point(engine::GameObject* parent, const std::string& name, engine::Vec3 at) {
    engine::GameObject* p = parent->createChild(name);
    p->transform().setLocalPosition(at);
    return p;
}

// The clips of an object from a shape to a clip name, each renamed after its shape.
std::vector<ClipPtr> shapeClips(const engine::Json& params, std::string_view member,
                                const AssetResolver& assets) {
    // A missing member, or one that is not an object, gives an empty list; an entry without a clip
    // is left out.
    std::vector<ClipPtr> out;
    const engine::Json* map = engine::findMember(params, member);
    if (!map || !map->is_object()) return out;
    for (const auto& [shape, name] : map->items()) {
        const ClipPtr clip = name.is_string() ? assets.clip(name.get<std::string>()) : nullptr;
        if (!clip) continue;
        // The copy takes the new name, so the clip handed out by assets keeps its own.
        // ShuffleAndDisplay later finds a cake's sound by this name.
        auto named = std::make_shared<engine::AudioClip>(*clip);
        named->name = shape;
        out.push_back(std::move(named));
    }
    return out;
}
} // namespace

std::shared_ptr<engine::GameObject> buildB37Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B37");
    auto* controller = root->addComponent<B37GameController>();
    controller->B37data = templateLevels<B37Level>(params, assets);
    addSizedSprite(point(root.get(), "BackGround", {0, 0, 5}), spriteParam(params, "background", assets),
                   kBackdropSize, kBackdropOrder);
    engine::GameObject* table = point(root.get(), "Table", kTablePlace);
    addSizedSprite(table, spriteParam(params, "table", assets), kTableSize, kTableOrder);
    // SetupGame ends the level at once unless both this and ro are set.
    controller->table = table;
    engine::GameObject* tray = point(root.get(), "Ro", kTrayPlace);
    addSizedSprite(tray, spriteParam(params, "tray", assets), kTraySize, kTrayOrder);
    controller->ro = tray;

    engine::GameObject* cakes = root->createChild("Cakes");
    cakes->setActive(false);
    if (const engine::Json* list = engine::findMember(params, "cakes"); list && list->is_array())
        for (const auto& entry : *list) {
            const std::string name = engine::getText(entry, "name");
            // An entry without a name is dropped, as the cake's shape is read from its name.
            if (name.empty()) continue;
            engine::GameObject* cake = cakes->createChild(name);
            addSizedSprite(cake, spriteParam(entry, "picture", assets), kCakeSize, kCakeOrder);
            // The box matches the full picture; ShuffleAndDisplay scales the box of a placed copy
            // by 0.35, from 4.0 to 1.4 a side.
            cake->addComponent<engine::BoxCollider>(kCakeSize);
            cake->addComponent<B37Cake>();
            controller->objCakes.emplace_back(cake);
        }
    engine::GameObject* icons = root->createChild("ShapeIcons");
    icons->setActive(false);
    if (const engine::Json* list = engine::findMember(params, "shapes"); list && list->is_array())
        for (const auto& entry : *list) {
            const std::string name = engine::getText(entry, "name");
            if (name.empty()) continue;
            // The whole name is compared with the level's shapes, so it must be the bare shape,
            // without the prefix and closing character of a cake's name.
            engine::GameObject* icon = icons->createChild(name);
            addSizedSprite(icon, spriteParam(entry, "picture", assets), kIconSize, kIconOrder);
            controller->objShapes.emplace_back(icon);
        }
    controller->SoundsShapes = shapeClips(params, "shapeSoundsVi", assets);
    controller->SoundsShapeEngs = shapeClips(params, "shapeSoundsEng", assets);
    controller->audios = clipListParam(params, "audios", assets);
    return root;
}

} // namespace kibo
