// Draw data of the screen-space UI, painted by the desktop program after the world.
//
// Items are ordered back to front: canvases by sorting layer and order, then hierarchy order (later
// siblings in front). Rects are in screen pixels with the origin at the lower left. World-space canvases
// are not listed here: they join the world draw list (engine/render/DrawList.h) through Canvas.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Graphic.h"

namespace engine {
class World;
}

namespace engine::ui {

// What a UI draw item paints.
enum class UiDrawKind { Image, RawImage, Text };

// One UI element to paint. Fields that do not apply to its kind keep their defaults.
struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    // The graphic it comes from.
    const Graphic* source = nullptr;
    // Axis-aligned bounds on screen, and the exact corners (lower left, upper left, upper right, lower
    // right).
    Rect rect;
    std::array<Vec3, 4> corners{};
    Color color;
    // Paint only inside this screen rect (scroll views' viewports), when set.
    std::optional<Rect> clip;
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Images: the sprite (none: a plain rectangle of the colour) and how it fills the rect.
    SpriteRef sprite;
    ImageType imageType = ImageType::Simple;
    float fillAmount = 1;
    bool preserveAspect = false;
    // Raw images: the texture name and the window of it shown.
    std::string texture;
    Rect uvRect{0, 0, 1, 1};
    // Texts: the text (already masked for password fields), its styled spans, font, size in screen pixels,
    // placement in the rect and wrapping.
    std::string text;
    std::vector<TextSpan> spans;
    std::string font;
    float fontSize = 0;
    Alignment alignment = Alignment::UpperLeft;
    bool wordWrap = false;
};

// The screen-space UI of the loaded scenes, back to front.
std::vector<UiDrawItem> buildUiDrawList(World& world);

} // namespace engine::ui
