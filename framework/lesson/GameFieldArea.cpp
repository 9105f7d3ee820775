/*
 * Works out where a game can place touchable things and how to fit a box there. The layout's game
 * area and the back button are turned from screen rects into world rects, the field is cut into
 * two overlapping parts clear of the button, and the part that allows the larger scale wins.
 */
#include "framework/lesson/GameFieldArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/lesson/screenSizeController.h"

namespace kibo {
namespace {

constexpr const char* kBackButton = "GameControls/BtnBack";

// Converts two opposite corners; the min and abs keep the size positive even if the camera flips
// an axis.
engine::Rect toWorld(const engine::Camera& camera, engine::Rect screen) {
    const engine::Vec3 lo = camera.screenToWorld({screen.x, screen.y});
    const engine::Vec3 hi = camera.screenToWorld({screen.x + screen.width, screen.y + screen.height});
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

} // namespace

// For a 16 by 9 field at the origin, a button over x 0 to 2 and y 7 to 9, and margin 1, the parts
// are 12 by 7 from (3, 1) and 14 by 5 from (1, 1). Sizes stop at zero.
std::array<engine::Rect, 2> GameFieldArea::clearOfBackButton(float margin) const {
    const float left = field.x + margin, right = field.x + field.width - margin;
    const float bottom = field.y + margin, top = field.y + field.height - margin;
    const bool button = backButton.width > 0 && backButton.height > 0;
    const float besideX = button ? std::max(left, backButton.x + backButton.width + margin) : left;
    const float belowY = button ? std::min(top, backButton.y - margin) : top;
    return {engine::Rect{besideX, bottom, std::max(0.0f, right - besideX), std::max(0.0f, top - bottom)},
            engine::Rect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, belowY - bottom)}};
}

std::optional<GameFieldArea> gameFieldArea(const engine::World& world) {
    const auto* sizes = world.findObjectOfType<screenSizeController>();
    const engine::Camera* camera = engine::Camera::main(world);
    if (!sizes || !sizes->gameField || !camera) return std::nullopt;
    GameFieldArea area;
    area.field = toWorld(*camera, engine::ui::RectTransform::of(*sizes->gameField).worldRect());
    if (engine::GameObject* back = world.find(kBackButton); back && back->activeInHierarchy())
        area.backButton = toWorld(*camera, engine::ui::RectTransform::of(*back).worldRect());
    return area;
}

BoxFit fitIntoGameField(const GameFieldArea& area, engine::Rect box, float margin) {
    BoxFit best;
    // Lies below any real scale, so even a part without room (scale 0) is taken; only an empty box
    // leaves it and gets the identity fit.
    best.scale = -1;
    for (const engine::Rect& room : area.clearOfBackButton(margin)) {
        if (box.width <= 0 || box.height <= 0) break;
        const float scale = std::min({1.0f, room.width / box.width, room.height / box.height});
        // On a tie the first part, right of the button, stays.
        if (scale <= best.scale) continue;
        best.scale = scale;
        // Scaling is about the world origin, so the box's centre moves too and the shift starts
        // from the scaled centre.
        const engine::Vec2 c = box.center() * scale;
        best.shift = room.center() - c;
    }
    if (best.scale < 0) best = BoxFit{};
    return best;
}

} // namespace kibo
