/*
 * Builds the object tree of the two-topics game, taking names, pictures and clips from JSON
 * parameters and sizes and places from fixed constants. The controller is added first, so that the
 * levels, topics, scroll view and sounds can be attached to it as they are made. An item finds its
 * shadow by name alone, so the two must carry the same name. Missing or wrongly typed numbers,
 * names and lists become 0, an empty string and an empty list instead of stopping the build.
 */
#include "games/observation/b52/B52Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b52/B52GameController.h"
#include "games/observation/b52/B52Item.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{14, 10};
// The topic holders, the topic pictures and their shadows.
constexpr engine::Vec3 kPicsPosition{0, 1.3f, 0};
// The holders are 6.2 apart and a topic is 5.6 wide, so the pictures span -5.9 to -0.3 and 0.3 to
// 5.9 without touching.
constexpr engine::Vec3 kHolders[] = {{-3.1f, 0, 0}, {3.1f, 0, 0}};
constexpr engine::Vec2 kTopicSize{5.6f, 4.2f};
constexpr engine::Vec2 kShadowSize{1.7f, 1.7f};
// The strip below them: its size, first slot and item pictures.
constexpr engine::Vec3 kCanvasPosition{0, -3.1f, 0};
constexpr engine::Vec2 kStripSize{12.5f, 2.4f};
constexpr float kFirstSlotX = 1.25f;
constexpr engine::Vec2 kItemSize{1.7f, 1.7f};
// Wider than the picture by 0.15 on each side, yet with slots 2.5 apart there is still 0.5 between
// neighbouring colliders.
constexpr engine::Vec2 kItemCollider{2.0f, 2.0f};
// Sorting orders: backdrop, topics, shadows, the strip, its items (also once placed).
constexpr int kBackdropOrder = 0;
constexpr int kTopicOrder = 1;
constexpr int kShadowOrder = 2;
constexpr int kStripOrder = 3;
constexpr int kItemOrder = 4;

float number(const engine::Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : 0.0f;
}

std::string text(const engine::Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns a reference, so the empty fallback must be static to outlive the call; a caller's loop
// over it runs zero times.
const engine::Json& list(const engine::Json& params, const char* key) {
    static const engine::Json kNone = engine::Json::array();
    auto it = params.find(key);
    return it != params.end() && it->is_array() ? *it : kNone;
}
} // namespace

std::shared_ptr<engine::GameObject> buildB52Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B52");
    auto* controller = root->addComponent<B52GameController>();
    controller->B52data = templateLevels<B52Level>(params, assets);
    engine::GameObject* backdrop = root->createChild("Background");
    backdrop->transform().setLocalPosition({0, 0, 2});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* zone = root->createChild("GameZone");
    engine::GameObject* pics = zone->createChild("Pics");
    pics->transform().setLocalPosition(kPicsPosition);
    for (int i = 0; i < 2; ++i)
        pics->createChild(i == 0 ? "Pic1" : "Pic2")->transform().setLocalPosition(kHolders[i]);

    engine::GameObject* topics = root->createChild("Topics");
    // Inactive, so the templates stay out of sight; play uses the copies placed under the holders.
    topics->setActive(false);
    for (const engine::Json& t : list(params, "topics")) {
        engine::GameObject* topic = topics->createChild(text(t, "name"));
        addSizedSprite(topic, spriteParam(t, "picture", assets), kTopicSize, kTopicOrder);
        for (const engine::Json& s : list(t, "shadows")) {
            engine::GameObject* shadow = topic->createChild(text(s, "name"));
            // Smaller z is nearer the front: the shadow lies 0.1 before its topic, and a placed
            // item ends 0.1 further, at -0.2.
            shadow->transform().setLocalPosition({number(s, "x"), number(s, "y"), -0.1f});
            addSizedSprite(shadow, spriteParam(s, "picture", assets), kShadowSize, kShadowOrder);
        }
        controller->topics.emplace_back(topic);
    }

    engine::GameObject* canvas = zone->createChild("Canvas");
    canvas->transform().setLocalPosition(kCanvasPosition);
    canvas->addComponent<engine::ui::Canvas>(engine::ui::RenderMode::WorldSpace);
    engine::ui::RectTransform::of(*canvas).setSizeDelta(kStripSize);
    addSizedSprite(canvas, spriteParam(params, "strip", assets), kStripSize, kStripOrder);
    // The mask takes the strip's own picture, so items set to VisibleInsideMask show only over it.
    canvas->addComponent<engine::SpriteMask>()->setSprite(spriteParam(params, "strip", assets));
    engine::ui::ScrollViewParts strip =
        engine::ui::createScrollView(*canvas, "Slider", kStripSize, kStripSize);
    strip.scroll->setVertical(false);
    // The view takes no presses: they belong to the items on it.
    if (auto* g = strip.view->getComponent<engine::ui::Graphic>()) g->setRaycastTarget(false);
    controller->slider = strip.scroll;
    engine::GameObject* content = strip.content->gameObject();
    engine::GameObject* pos1 = content->createChild("Pos1");
    // Slot 0 is half a 2.5 slot from the content's origin, so four items at 1.25, 3.75, 6.25 and
    // 8.75 fill a width of 10. The y is half the strip's height of 2.4, that is -1.2.
    pos1->transform().setLocalPosition({kFirstSlotX, -kStripSize.y / 2, 0});
    for (const engine::Json& it : list(params, "items")) {
        engine::GameObject* obj = content->createChild(text(it, "name"));
        // All items start at x 0; their slots are given out from Pos1 once the level's topics are
        // known.
        obj->transform().setLocalPosition({0, -kStripSize.y / 2, -0.2f});
        auto* sprite = addSizedSprite(obj, spriteParam(it, "picture", assets), kItemSize, kItemOrder);
        sprite->setMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
        obj->addComponent<engine::BoxCollider>(kItemCollider);
        auto* item = obj->addComponent<B52Item>();
        // Points at the template's own controller; remapReferences() hands this reference to the
        // remapper when the tree is copied.
        item->controller = controller;
        item->Sound = clipParam(it, "sound", assets);
        item->SoundVI = clipParam(it, "soundVI", assets);
    }

    controller->bang1 = root->createChild("Bang1")->addComponent<engine::AudioSource>();
    controller->bang1->setClip(clipParam(params, "bang1", assets));
    controller->bang2 = root->createChild("Bang2")->addComponent<engine::AudioSource>();
    controller->bang2->setClip(clipParam(params, "bang2", assets));
    return root;
}

} // namespace kibo
