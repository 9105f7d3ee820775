// The video pass of FramePainter: players' placeholders on their display objects, or the fallback panel.
#include <algorithm>

#include "app/FramePainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/video/StreamingVideoPlayer.h"
#include "engine/video/VideoSystem.h"

// LocalVideoPlayer.h needs the streaming player complete.
#include "engine/video/LocalVideoPlayer.h"

namespace app {

namespace {

// The fallback panel: size and margin from the upper right corner, in logical pixels.
constexpr engine::Vec2 kPanelSize{320, 190};
constexpr float kPanelMargin = 16;
// Look of a placeholder.
constexpr engine::Color kPanelBackground = engine::Color::rgba8(24, 34, 48, 235);
constexpr engine::Color kPanelFrame = engine::Color::rgba8(90, 110, 140);
constexpr engine::Color kPanelText = engine::Color::rgba8(240, 244, 250);
constexpr engine::Color kPanelDim = engine::Color::rgba8(160, 176, 200);
constexpr engine::Color kTrack = engine::Color::rgba8(70, 82, 104);
constexpr engine::Color kProgress = engine::Color::rgba8(255, 170, 60);
constexpr engine::Color kPlayDisc = engine::Color::rgba8(255, 255, 255, 60);
constexpr float kFrameWidth = 2;
constexpr float kCaptionSize = 20;
constexpr float kLabelSize = 15;

bool isRunning(engine::VideoState s) {
    return s == engine::VideoState::Playing || s == engine::VideoState::Paused ||
           s == engine::VideoState::Preparing;
}

} // namespace

bool FramePainter::paintVideoDisplay(const engine::GameObject* object, const Quad& q) {
    if (!object) return false;
    if (const auto* local = object->getComponent<engine::LocalVideoPlayer>()) {
        const bool idle = local->source() == engine::VideoSource::Clip && local->isLooping();
        paintVideoPlaceholder(local->placeholder(), idle, q);
        return true;
    }
    if (const auto* stream = object->getComponent<engine::StreamingVideoPlayer>()) {
        paintVideoPlaceholder(stream->placeholder(), false, q);
        return true;
    }
    return false;
}

void FramePainter::paintVideoFallback(engine::World& world) {
    if (videoShown_) return;
    const auto* videos = world.findSystem<engine::VideoSystem>();
    if (!videos) return;
    std::optional<engine::VideoPlaceholder> shown;
    bool idle = false;
    for (engine::VideoState wanted :
         {engine::VideoState::Playing, engine::VideoState::Paused, engine::VideoState::Preparing}) {
        for (const engine::StreamingVideoPlayer* p : videos->streamingPlayers())
            if (!shown && p->state() == wanted) shown = p->placeholder();
    }
    if (!shown)
        for (const engine::LocalVideoPlayer* p : videos->localPlayers())
            if (!shown && p->source() == engine::VideoSource::Clip && p->isPlaying()) {
                shown = p->placeholder();
                idle = p->isLooping();
            }
    if (!shown || !isRunning(shown->state)) return;
    const engine::Vec2 logical = painter_.viewport().logical;
    const engine::Rect r{logical.x - kPanelMargin - kPanelSize.x, logical.y - kPanelMargin - kPanelSize.y,
                         kPanelSize.x, kPanelSize.y};
    paintVideoPlaceholder(*shown, idle, quadOf(r));
}

void FramePainter::paintVideoPlaceholder(const engine::VideoPlaceholder& p, bool idleLoop, const Quad& q) {
    videoShown_ = true;
    painter_.fill(q, kPanelBackground);
    painter_.outline(q, kFrameWidth, kPanelFrame);
    const float h = (q[3] - q[0]).length();
    // A play mark in the middle, where the picture would be.
    const engine::Vec2 centre = quadPoint(q, 0.5f, 0.55f);
    const float r = h * 0.16f;
    painter_.disc(centre, r, kPlayDisc);
    if (p.state != engine::VideoState::Playing) {
        const engine::Vec2 a = centre + engine::Vec2{-r * 0.35f, -r * 0.45f};
        const engine::Vec2 b = centre + engine::Vec2{r * 0.55f, 0};
        const engine::Vec2 c = centre + engine::Vec2{-r * 0.35f, r * 0.45f};
        painter_.fill({a, b, b, c}, kPanelText);
    }
    const std::string caption = p.caption.empty() ? std::string(engine::stateText(p.state)) : p.caption;
    paintLabel(caption, subQuad(q, 0.04f, 0.78f, 0.96f, 0.96f), kCaptionSize, kPanelText);
    if (idleLoop)
        paintLabel("idle loop", subQuad(q, 0.04f, 0.2f, 0.96f, 0.3f), kLabelSize, kPanelDim);
    else if (p.state != engine::VideoState::Playing)
        paintLabel(std::string(engine::stateText(p.state)), subQuad(q, 0.04f, 0.2f, 0.96f, 0.3f), kLabelSize,
                   kPanelDim);
    // The progress bar along the bottom.
    painter_.fill(subQuad(q, 0.06f, 0.08f, 0.94f, 0.13f), kTrack);
    const float progress = static_cast<float>(std::clamp(p.progress, 0.0, 1.0));
    if (progress > 0) painter_.fill(subQuad(q, 0.06f, 0.08f, 0.06f + 0.88f * progress, 0.13f), kProgress);
}

} // namespace app
