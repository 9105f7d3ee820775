// The frame's draw data: an ordered list of what the world-space renderers show.
//
// Nothing draws headless; the desktop program paints this list through its own back-end. Order: sorting
// layer, then sorting order, then z (larger z first: the camera looks from z -100 toward +z, so farther
// things paint first), then scene traversal order (persistent scene first, scenes in load order, depth-first,
// components in their order on the object).
//
// A renderer is listed when its object is active in the hierarchy and the component is both enabled and
// visible. Every Renderer subclass contributes through Renderer::appendDrawItems, so other modules (a
// world-space canvas, say) join the same order by deriving from Renderer. Screen-space UI is not part of
// this list: the UI module produces its own list, painted after this one. The back-end takes the view
// (position, half-height) from Camera::main(world).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Matrix.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMetrics.h"

namespace engine {

class World;
class Renderer;

// What a draw item paints.
enum class DrawKind { Sprite, Mask, Line, Trail, Text, Particles, Skeleton, Custom };

// How a sprite fills its quad.
enum class SpriteDrawMode { Simple, Sliced };

// Whether a renderer is clipped by sprite masks.
enum class MaskInteraction { None, VisibleInsideMask };

// Horizontal placement of text in its box.
enum class TextAlign { Left, Center, Right };
// Vertical placement of text in its box.
enum class TextVerticalAlign { Top, Middle, Bottom };

// One thing to paint, in world space. Fields that do not apply to its kind keep their defaults.
struct DrawItem {
    DrawKind kind = DrawKind::Custom;
    // The component that produced the item (the back-end may downcast it for details).
    const Renderer* source = nullptr;
    // Sort keys.
    int sortingLayer = 0;
    int sortingOrder = 0;
    float z = 0;
    int traversal = 0;

    // Local-to-world placement of the object.
    Mat4 world;
    Color color;
    std::string material;

    // Sprites, masks and skeleton frames: the quad in local units is `size` around `pivot`.
    SpriteRef sprite;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    MaskInteraction maskInteraction = MaskInteraction::None;
    // For items visible inside masks: indices (into the list) of the masks that clip them.
    std::vector<int> masks;
    // Paint only inside this world-space rect (the RectMasks above a world-space canvas's element), when set.
    std::optional<Rect> clip;

    // Lines and trails: points in world space and widths along them.
    std::vector<Vec3> points;
    float startWidth = 0;
    float endWidth = 0;
    bool loop = false;

    // Texts: styled spans, font, base size, placement in a box of `size` centred on the object.
    std::vector<TextSpan> spans;
    std::string font;
    float fontSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;

    // Skeletons: the current animation (a placeholder's label) and its frame picture name, if any.
    // Custom items: a kind name for the back-end.
    std::string label;
    std::string picture;
    // Particles: whether the effect is playing and for how long it has played.
    bool playing = false;
    float elapsed = 0;

    // The four corners of the quad in world space (lower left, lower right, upper right, upper left).
    std::array<Vec3, 4> corners() const;
};

// A draw item with the placement, sort keys and material-independent state of a renderer filled in.
DrawItem makeDrawItem(const Renderer& source, DrawKind kind);

// The ordered draw items of every listed renderer of the loaded scenes; mask indices are resolved.
std::vector<DrawItem> buildDrawList(World& world);

// Whether draw item a paints before b.
bool drawsBefore(const DrawItem& a, const DrawItem& b);

} // namespace engine
