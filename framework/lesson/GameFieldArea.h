// Where a game may put what the child touches: the game area of the game scene's layout
// (screenSizeController's gameField) seen through the main camera, and the back button over its corner, both
// in world x and y.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace kibo {

struct GameFieldArea {
    // The game area, in world units.
    engine::Rect field;
    // The back button's rect, in world units (empty without one).
    engine::Rect backButton;

    // The two largest parts of the field clear of the back button, `margin` inside the field's edges and
    // away from the button: the part right of it and the part below it.
    std::array<engine::Rect, 2> clearOfBackButton(float margin) const;
};

// The area of the loaded game scene; none outside it (a game built alone, as in the game harness).
std::optional<GameFieldArea> gameFieldArea(const engine::World& world);

// Scale and shift that fit a box of world units into whichever of `area`'s clear parts gives it the most
// room, centred there, never growing it: world point p of the box goes to p * scale + shift.
struct BoxFit {
    float scale = 1;
    engine::Vec2 shift{0, 0};
};
BoxFit fitIntoGameField(const GameFieldArea& area, engine::Rect box, float margin);

} // namespace kibo
