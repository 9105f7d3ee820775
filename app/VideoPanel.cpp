// The video pass of FramePainter: decoded pictures, or calm placeholders, on the players' display objects, or
// the fallback panel.
#include <algorithm>

#include "app/FfmpegVideo.h"
#include "app/FramePainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/video/StreamingVideoPlayer.h"
#include "engine/video/VideoSystem.h"

// LocalVideoPlayer.h needs the streaming player complete.
#include "engine/video/LocalVideoPlayer.h"

namespace app {

// One streaming texture per decoded video on screen, refreshed when its picture changes.
struct VideoTextures {
    // The weak pointer identifies the video without keeping it alive, and serial is that of the
    // picture last uploaded.
    struct Entry {
        std::weak_ptr<FfmpegVideo::Shared> video;
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;
        int width = 0;
        int height = 0;
    };
    std::vector<Entry> entries;

    ~VideoTextures() {
        for (Entry& e : entries)
            SDL_DestroyTexture(e.texture);
    }

    // Returns null while the video has no picture yet. The texture stays owned by its entry and
    // may be destroyed by a later call, so it is meant for drawing at once.
    SDL_Texture* textureOf(SDL_Renderer* renderer, const FfmpegVideo& video) {
        uint64_t serial = 0;
        const VideoFrame* picture = video.picture(&serial);
        if (!picture) return nullptr;
        // Textures of videos that are gone are freed here, before the search, so the entries left
        // belong to living videos. The predicate may destroy the texture because erase_if applies
        // it once per entry.
        std::erase_if(entries, [](Entry& e) {
            if (!e.video.expired()) return false;
            SDL_DestroyTexture(e.texture);
            return true;
        });
        const auto key = video.sound().lock();
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.video.lock() == key; });
        if (it == entries.end()) it = entries.insert(entries.end(), Entry{key, nullptr, 0, 0, 0});
        // An SDL texture cannot change its size, so a new picture size needs a new texture. Its
        // serial goes back to 0 so that the current picture is uploaded into it below. A failed
        // creation leaves null and is tried again on the next call.
        if (!it->texture || it->width != picture->width || it->height != picture->height) {
            SDL_DestroyTexture(it->texture);
            // On little-endian machines this format means the bytes R, G, B, A in memory order,
            // matching the rgba rows uploaded below.
            it->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                            picture->width, picture->height);
            it->width = picture->width;
            it->height = picture->height;
            it->serial = 0;
        }
        // The same picture drawn over several frames, or on several displays, is uploaded once.
        if (it->texture && it->serial != serial) {
            SDL_UpdateTexture(it->texture, nullptr, picture->rgba.data(), picture->width * 4);
            it->serial = serial;
        }
        return it->texture;
    }
};

namespace {

// The fallback panel: size and margin from the upper right corner, in logical pixels.
constexpr engine::Vec2 kPanelSize{320, 180};
constexpr float kPanelMargin = 16;
// Look of a placeholder: a calm panel with a soft disc and the progress, no words.
constexpr engine::Color kPanelBackground = engine::Color::rgba8(24, 34, 48, 235);
constexpr engine::Color kPanelFrame = engine::Color::rgba8(90, 110, 140);
constexpr engine::Color kTrack = engine::Color::rgba8(70, 82, 104);
constexpr engine::Color kProgress = engine::Color::rgba8(255, 170, 60);
constexpr engine::Color kPlayDisc = engine::Color::rgba8(255, 255, 255, 40);
constexpr float kFrameWidth = 2;

bool isRunning(engine::VideoState s) {
    return s == engine::VideoState::Playing || s == engine::VideoState::Paused ||
           s == engine::VideoState::Preparing;
}

} // namespace

// Returns false without drawing when there is no decoder, when it is of another type, or when it
// has no picture yet, so the caller can paint a placeholder. A null pointer is fine, as the cast
// then gives null.
bool FramePainter::paintVideoPicture(const std::shared_ptr<engine::DecodedVideo>& video, const Quad& q) {
    const auto* decoded = dynamic_cast<const FfmpegVideo*>(video.get());
    if (!decoded) return false;
    if (!videoTextures_) videoTextures_ = std::make_shared<VideoTextures>();
    SDL_Texture* texture = videoTextures_->textureOf(painter_.renderer(), *decoded);
    if (!texture) return false;
    videoShown_ = true;
    painter_.quad(texture, q, kFullUv, engine::Color::white());
    return true;
}

// True means the object is a video display and has been painted, so the caller must not draw its
// own image over it. A local player takes precedence over a streaming one on the same object.
bool FramePainter::paintVideoDisplay(const engine::GameObject* object, const Quad& q) {
    if (!object) return false;
    if (const auto* local = object->getComponent<engine::LocalVideoPlayer>()) {
        // After a timeout the decoded picture is skipped, even if there is one, and the
        // placeholder shows.
        if (local->state() != engine::VideoState::TimedOut && paintVideoPicture(local->decoded(), q))
            return true;
        const bool idle = local->source() == engine::VideoSource::Clip && local->isLooping();
        paintVideoPlaceholder(local->placeholder(), idle, q);
        return true;
    }
    if (const auto* stream = object->getComponent<engine::StreamingVideoPlayer>()) {
        if (paintVideoPicture(stream->decoded(), q)) return true;
        paintVideoPlaceholder(stream->placeholder(), false, q);
        return true;
    }
    return false;
}

// Has to run after the displays are painted, because videoShown_ tells whether one of them already
// showed a picture or placeholder; the panel appears just when none did.
void FramePainter::paintVideoFallback(engine::World& world) {
    if (videoShown_) return;
    const auto* videos = world.findSystem<engine::VideoSystem>();
    if (!videos) return;
    std::optional<engine::VideoPlaceholder> shown;
    std::shared_ptr<engine::DecodedVideo> decoded;
    bool idle = false;
    // The outer loop goes by state, so a playing stream beats a paused one wherever they stand in
    // the list, and a paused one beats one still preparing. Within a state the first player wins.
    for (engine::VideoState wanted :
         {engine::VideoState::Playing, engine::VideoState::Paused, engine::VideoState::Preparing}) {
        for (const engine::StreamingVideoPlayer* p : videos->streamingPlayers())
            if (!shown && p->state() == wanted) {
                shown = p->placeholder();
                decoded = p->decoded();
            }
    }
    // Local clips are considered when no stream qualified.
    if (!shown)
        for (const engine::LocalVideoPlayer* p : videos->localPlayers())
            if (!shown && p->source() == engine::VideoSource::Clip && p->isPlaying()) {
                shown = p->placeholder();
                decoded = p->decoded();
                idle = p->isLooping();
            }
    // The check matters for local players, which were chosen by isPlaying() and not by the state
    // in their placeholder.
    if (!shown || !isRunning(shown->state)) return;
    const engine::Vec2 logical = painter_.viewport().logical;
    // Here y runs upwards, so subtracting from the height puts the panel at the top: a 1280 x 720
    // view gives x = 944 and y = 524.
    const engine::Rect r{logical.x - kPanelMargin - kPanelSize.x, logical.y - kPanelMargin - kPanelSize.y,
                         kPanelSize.x, kPanelSize.y};
    if (paintVideoPicture(decoded, quadOf(r))) return;
    paintVideoPlaceholder(*shown, idle, quadOf(r));
}

// No words on it: links, clip names and state words mean nothing to a child.
void FramePainter::paintVideoPlaceholder(const engine::VideoPlaceholder& p, bool /*idleLoop*/,
                                         const Quad& q) {
    // A placeholder counts as shown video as well, which keeps the fallback panel from appearing
    // beside it.
    videoShown_ = true;
    painter_.fill(q, kPanelBackground);
    painter_.outline(q, kFrameWidth, kPanelFrame);
    const float h = (q[3] - q[0]).length();
    // The radius follows the quad's height, 28.8 for the 180 high panel, and the centre sits a
    // little above the middle to leave room for the bar.
    painter_.disc(quadPoint(q, 0.5f, 0.55f), h * 0.16f, kPlayDisc);
    // The progress bar along the bottom.
    painter_.fill(subQuad(q, 0.06f, 0.08f, 0.94f, 0.13f), kTrack);
    // Clamped so the bar cannot leave its track, which spans 0.06 to 0.94 of the width. Progress
    // 0.5 ends at 0.06 + 0.44 = 0.5, and zero draws no bar.
    const float progress = static_cast<float>(std::clamp(p.progress, 0.0, 1.0));
    if (progress > 0) painter_.fill(subQuad(q, 0.06f, 0.08f, 0.06f + 0.88f * progress, 0.13f), kProgress);
}

} // namespace app
