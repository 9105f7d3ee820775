/*
 * Turns template parameters into a tree of game objects with one controller at its root. The
 * controller is added first, because both picture grounds and the pencils are tied to it as they
 * are built. The example and the copy are laid out from the same piece list, so ids, places and
 * sizes agree between them; the copy alone gets the blank colour and the colliders. The
 * controller's white colour and clips are filled in last.
 */
#include "games/memory/a10/A10Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "framework/games/ColorNames.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/memory/a10/A10GameScript.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// Pieces draw in the order their own entry gives; one below -5 would fall behind its frame.
constexpr int kBackdropOrder = -10;
constexpr int kFrameOrder = -5;
// The two pictures, side by side above the pencils, each on a frame.
constexpr engine::Vec3 kExamplePlace{-3.1f, 0.85f, 0};
constexpr engine::Vec3 kPlayPlace{3.1f, 0.85f, 0};
constexpr float kPictureScale = 0.85f;
constexpr engine::Vec2 kFrameSize{7.2f, 6.2f};
// The pencils' row.
constexpr float kPencilY = -3.6f;
constexpr float kPencilSpacing = 1.5f;
constexpr engine::Vec2 kPencilSize{0.9f, 2.4f};
constexpr int kPencilOrder = 5;
constexpr int kDefaultPencils = 6;
// An unpainted piece of the copy.
constexpr engine::Color kBlank{0.86f, 0.86f, 0.86f, 1};
// Pieces drawn later lie in front: nearer the camera by this much per order, so they take the tap.
constexpr float kDepthPerOrder = 0.01f;

// A missing member, a non-array or fewer than two elements gives the whole fallback; otherwise
// each coordinate falls back on its own, and elements after the second are ignored.
engine::Vec2 vec2Of(const engine::Json& json, std::string_view member, engine::Vec2 fallback) {
    const engine::Json* v = engine::findMember(json, member);
    if (!v || !v->is_array() || v->size() < 2) return fallback;
    return {engine::asFloat(&(*v)[0]).value_or(fallback.x), engine::asFloat(&(*v)[1]).value_or(fallback.y)};
}

void addPieces(engine::GameObject* ground, const engine::Json& params, const AssetResolver& assets, bool play,
               engine::Color blank) {
    const engine::Json* pieces = engine::findMember(params, "pieces");
    if (!pieces || !pieces->is_array()) return;
    for (const engine::Json& entry : *pieces) {
        const int id = engine::getInt(entry, "id");
        const int order = engine::getInt(entry, "order");
        engine::GameObject* piece = ground->createChild("Piece" + std::to_string(id));
        const engine::Vec2 at = vec2Of(entry, "position", {0, 0});
        // Order 3 gives z = -0.03, for example.
        piece->transform().setLocalPosition({at.x, at.y, -kDepthPerOrder * static_cast<float>(order)});
        const engine::Vec2 size = vec2Of(entry, "size", {1, 1});
        auto* sprite = addSizedSprite(piece, assets.sprite(engine::getText(entry, "picture")), size, order);
        auto* item = piece->addComponent<A10ItemScript>();
        item->id = id;
        // The example's pieces stop here: they keep their sprite's own colour and get no collider.
        if (!play) continue;
        sprite->setColor(blank);
        piece->addComponent<engine::BoxCollider>(size);
    }
}
} // namespace

std::shared_ptr<engine::GameObject> buildA10Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("A10");
    auto* controller = root->addComponent<A10GameScript>();
    controller->data = templateLevels<A10Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    const SpritePtr frame = spriteParam(params, "frame", assets);
    const engine::Color blank = readColor(engine::findMember(params, "blank"), kBlank);
    for (const auto& [name, place, play] :
         {std::tuple{"Xample", kExamplePlace, false}, std::tuple{"Play", kPlayPlace, true}}) {
        engine::GameObject* ground = root->createChild(name);
        ground->transform().setLocalPosition(place);
        // Depth keeps scale 1, so the small z steps between the pieces are not shrunk.
        ground->transform().setLocalScale({kPictureScale, kPictureScale, 1});
        addSizedSprite(ground->createChild("Frame"), frame, kFrameSize, kFrameOrder);
        addPieces(ground, params, assets, play, blank);
        (play ? controller->playGround : controller->xampleGround) = ground;
    }

    engine::GameObject* pencils = root->createChild("Pencils");
    const SpritePtr pencilPicture = spriteParam(params, "pencil", assets);
    const int count = engine::getInt(params, "pencilCount", kDefaultPencils);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* pencil = pencils->createChild("Pencil" + std::to_string(i + 1));
        // Centres the row on x = 0 for odd and even counts: five pencils stand at -3, -1.5, 0, 1.5
        // and 3, six run from -3.75 to 3.75. The halving is done in float, or six pencils would
        // sit off centre.
        const engine::Vec3 place{(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kPencilSpacing,
                                 kPencilY, 0};
        pencil->transform().setLocalPosition(place);
        addSizedSprite(pencil, pencilPicture, kPencilSize, kPencilOrder);
        pencil->addComponent<engine::BoxCollider>(kPencilSize);
        auto* script = pencil->addComponent<A10PencilScript>();
        script->restPlace = place;
        script->a10Script = controller;
        pencil->setActive(false);
        controller->pencils.emplace_back(script);
    }

    controller->colorWhite = readColor(engine::findMember(params, "white"), engine::Color::white());
    controller->clipWhiteEng = clipParam(params, "clipWhiteEng", assets);
    controller->clipWhiteVi = clipParam(params, "clipWhiteVi", assets);
    controller->clipStart = clipParam(params, "clipStart", assets);
    controller->clipSelectPen = clipParam(params, "clipSelectPen", assets);
    controller->clipAction = clipParam(params, "clipAction", assets);
    return root;
}

} // namespace kibo
