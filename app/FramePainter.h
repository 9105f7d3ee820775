// Paints a world's frame: the world draw list, then the screen-space UI, then the teacher video panel.
//
// Video displays: a UI image or raw image, a sprite renderer or a world-canvas raw image whose object also
// carries a LocalVideoPlayer or StreamingVideoPlayer shows that player's placeholder (title, progress, idle
// loop label) in its rectangle instead of its picture. When no display showed anything this frame and a
// player is running, a panel in the upper right corner shows the current video (a playing, paused or loading
// stream first, else a playing local clip such as the teacher's idle loop).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Fonts.h"
#include "app/Painter.h"
#include "app/TextLayout.h"
#include "app/Textures.h"
#include "engine/render/DrawList.h"
#include "engine/video/VideoDecoding.h"
#include "engine/video/VideoState.h"

namespace engine {
class Camera;
class GameObject;
class World;
} // namespace engine

namespace engine::ui {
struct UiDrawItem;
}

namespace app {

// Finds a picture by name (skeleton frame pictures); null when unknown.
using PictureResolver = std::function<engine::SpriteRef(const std::string& name)>;

// Maps world points to logical screen points through the main camera (or a default view without one).
struct WorldView {
    engine::Vec2 centre{0, 0};
    float halfHeight = 5;
    engine::Vec2 logical = kLogicalSize;

    // The view of the world's main camera.
    static WorldView of(const engine::World& world, engine::Vec2 logical);
    // Logical screen point of a world point.
    engine::Vec2 toLogical(engine::Vec3 p) const;
    // The logical corners of a draw item's quad.
    Quad quadOf(const engine::DrawItem& item) const;
    // Logical pixels per world unit.
    float pixelsPerUnit() const { return logical.y / (2 * halfHeight); }
};

// Paints frames of one world.
class FramePainter {
public:
    FramePainter(Painter& painter, TextureCache& textures, Fonts& fonts);

    // Look-up of named pictures for skeleton frames (default: picture files of that name).
    void setPictureResolver(PictureResolver resolver) { pictures_ = std::move(resolver); }
    // Paint the world list, the UI and the video panel into the viewport; `realTime` (seconds) paces the
    // caret's blink.
    void paint(engine::World& world, const Viewport& viewport, double realTime);

private:
    // Maps text-layout coordinates (x right from the box's left, y down from its top) to logical points.
    using TextMap = std::function<engine::Vec2(float x, float y)>;

    void paintWorld(engine::World& world);
    void paintWorldItem(const engine::DrawItem& item);
    // A sprite mask's picture, opaque white where it covers (its box when the picture cannot be read).
    void paintMaskShape(const engine::DrawItem& mask);
    void paintSprite(const engine::DrawItem& item);
    void paintSkeleton(const engine::DrawItem& item);
    // The stand-in's figure, or its labelled placeholder, filling the quad.
    void paintSkeletonIn(const engine::DrawItem& item, const Quad& q);
    void paintLine(const engine::DrawItem& item);
    void paintParticles(const engine::DrawItem& item);
    void paintWorldText(const engine::DrawItem& item);

    void paintUi(engine::World& world);
    // Skeletons in screen-space canvases, over the UI.
    void paintUiSkeletons(engine::World& world);
    void paintUiImage(const engine::ui::UiDrawItem& item, const Quad& q);
    void paintUiRawImage(const engine::ui::UiDrawItem& item, const Quad& q);
    void paintUiText(const engine::ui::UiDrawItem& item, const Quad& q, bool caret);
    void paintLoneCaret(engine::World& world);

    void paintVideoFallback(engine::World& world);
    bool paintVideoDisplay(const engine::GameObject* object, const Quad& q);
    void paintVideoPlaceholder(const engine::VideoPlaceholder& p, bool idleLoop, const Quad& q);
    // The decoded picture of a video, when it has one (VideoPanel.cpp).
    bool paintVideoPicture(const std::shared_ptr<engine::DecodedVideo>& video, const Quad& q);

    // Lay out and draw text; `pixelsPerUnit` is output pixels per text unit.
    TextBlock paintText(const std::vector<engine::TextSpan>& spans, const std::string& font,
                        const TextBlockStyle& style, const TextMap& map, float pixelsPerUnit,
                        engine::Color color);
    // Draw a nine-sliced texture: `map` takes local points of `local` to logical points; borders are in
    // local units and in texture fractions.
    void paintSliced(const TextureInfo& texture, const std::function<engine::Vec2(float, float)>& map,
                     engine::Rect local, engine::SpriteBorder units, engine::SpriteBorder fractions,
                     engine::Color color);
    // Draw a text label centred in a quad, as big as fits up to `maxSize` logical pixels.
    void paintLabel(const std::string& text, const Quad& q, float maxSize, engine::Color color);
    // A sprite whose picture cannot be read: a flat tinted box with an outline.
    void paintMissingPicture(const Quad& q, engine::Color color);
    bool caretVisible() const;

    Painter& painter_;
    TextureCache& textures_;
    Fonts& fonts_;
    PictureResolver pictures_;
    WorldView view_;
    engine::Vec2 uiScale_{1, 1}; // logical pixels per UI screen pixel
    bool videoShown_ = false;
    std::shared_ptr<struct VideoTextures> videoTextures_; // textures of decoded pictures (VideoPanel.cpp)
    double realTime_ = 0;
};

// A sub-quad of a quad between fractions of its sides (u to the right, v up).
Quad subQuad(const Quad& q, float u0, float v0, float u1, float v1);

} // namespace app
