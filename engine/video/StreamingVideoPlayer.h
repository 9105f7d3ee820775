// A player for links of the video service. With a video back-end it decodes the link (or the source the
// link table maps it to); without one each link behaves as the table says. Either way it plays on the world
// clock.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NotCopied.h"
#include "engine/video/VideoDecoding.h"
#include "engine/video/VideoEvent.h"
#include "engine/video/VideoLinkTable.h"
#include "engine/video/VideoState.h"

namespace engine {

class VideoSystem;

// preload(link) -> `ready` (or `timedOut` after the ready time-out) -> play -> `finished` at its end.
// A decoded link is ready once its first frame is; one that cannot be opened or decoded gives `timedOut` at
// once (logged), and its time stops where decoding stalls. The player runs whether or not its object is
// active; destroying it ends it without events. Copies carry the time-out only.
class StreamingVideoPlayer : public Cloneable<StreamingVideoPlayer> {
public:
    StreamingVideoPlayer() = default;
    ~StreamingVideoPlayer() override;

    // Start loading a link, dropping what the player held; `ready` fires when it can start.
    void preload(std::string link);
    // Play from the start (restarting it when it plays or is paused), at once when loaded, as soon as it is
    // ready while it is loading. Nothing happens when idle or timed out.
    void play();
    // Hold the video (and cancel a play waiting for ready).
    void pause();
    // Continue what pause() held from where it stopped; nothing happens unless it is paused.
    void resume();
    // Stop: a loading link is dropped (no ready follows); a loaded one goes back to its start, still ready.
    void stop();

    // Loaded: ready, playing, paused or finished.
    bool isReady() const;
    // Whether the video is playing.
    bool isPlaying() const { return run_->state == VideoState::Playing; }
    // Whether the link gave no ready within the time-out.
    bool isTimedOut() const { return run_->state == VideoState::TimedOut; }
    // Where the player stands.
    VideoState state() const { return run_->state; }
    // The link last preloaded.
    const std::string& link() const { return run_->link; }
    // Seconds of video once loaded, 0 before.
    double length() const;
    // Seconds played.
    double time() const;
    // Seconds from preload after which a link that is not ready is given up (default 15).
    double readyTimeout() const { return readyTimeout_; }
    // Set the ready time-out; zero, negative or non-finite values restore the default.
    void setReadyTimeout(double seconds);
    // What the desktop shows on the video panel.
    VideoPlaceholder placeholder() const;
    // The back-end's video of the link, while it has one (null otherwise).
    const std::shared_ptr<DecodedVideo>& decoded() const { return run_->decoded; }

    // The preloaded video can start.
    VideoEvent ready;
    // The video has played to its end.
    VideoEvent finished;
    // The link was not ready within the time-out; the video counts as skipped.
    VideoEvent timedOut;

    void awake() override;
    // Move on to the current time, firing events (the video system calls it every frame).
    void advance();

private:
    friend class VideoSystem;
    // What is loaded and playing now (a copy starts idle).
    struct Playback {
        VideoState state = VideoState::Idle;
        std::string link;
        VideoLinkInfo info{0.0, 0.0, {}};
        double preloadAt = 0;
        double anchor = 0; // world time at which the video's start played
        double heldAt = 0; // position while not playing
        bool playWhenReady = false;
        uint64_t mark = 0;
        VideoSystem* system = nullptr;
        std::shared_ptr<DecodedVideo> decoded;
    };

    VideoSystem* attach();
    double now() const;
    void stamp();
    void startPlaying(double from);
    void becomeReady(double t);
    void step();
    void giveUp(const std::string& why);

    double readyTimeout_ = kVideoReadyTimeoutSeconds;
    NotCopied<Playback> run_;
};

} // namespace engine
