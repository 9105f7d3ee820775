// A player for local clips, or the display of a stream a streaming player plays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/NotCopied.h"
#include "engine/video/StreamingVideoPlayer.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoEvent.h"
#include "engine/video/VideoState.h"

namespace engine {

class StreamingVideoPlayer;
class VideoSystem;

// What a local player shows.
enum class VideoSource {
    Clip,   // its own clip, played on the world clock
    Stream, // the video of the streaming player that feeds it
};

// In clip mode it plays its clip (looping or not) and fires `finished` at every end of the clip; in stream
// mode play, pause and stop go to the streaming player, and state, time and length are that player's. It
// runs whether or not its object is active. Copies carry the settings, never the playback.
class LocalVideoPlayer : public Cloneable<LocalVideoPlayer> {
public:
    LocalVideoPlayer() = default;
    ~LocalVideoPlayer() override;

    // What the player shows.
    VideoSource source() const { return source_; }
    // Switch between clip and stream; leaving clip mode stops the clip.
    void setSource(VideoSource source);
    // The clip of clip mode.
    const VideoClipPtr& clip() const { return clip_; }
    // Set the clip; a different clip stops the one playing.
    void setClip(VideoClipPtr clip);
    // The streaming player of stream mode (null when none or destroyed).
    StreamingVideoPlayer* stream() const { return stream_.get(); }
    // Set the streaming player that feeds stream mode.
    void setStream(StreamingVideoPlayer* stream) { stream_ = stream; }
    // Whether the clip starts again at its end.
    bool isLooping() const { return loop_; }
    // Loop or not; switched off while playing, the clip ends with the cycle in progress.
    void setLoop(bool loop) { loop_ = loop; }
    // Whether the player plays when its object first becomes active (off by default).
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Play from the start (restarting the clip when it plays or is paused).
    void play();
    // Continue what pause() held from where it stopped; nothing happens unless it is paused.
    void resume();
    // Hold the video.
    void pause();
    // Stop and go back to the start.
    void stop();
    // Whether it plays now.
    bool isPlaying() const { return state() == VideoState::Playing; }
    // Where the player stands (in clip mode: Idle, Playing, Paused or Finished).
    VideoState state() const;
    // Seconds into what it holds (within the cycle when looping).
    double time() const;
    // Seconds of what it holds now: the clip's length, or the stream's once loaded; 0 for nothing.
    double length() const;
    // What the desktop shows on the video panel.
    VideoPlaceholder placeholder() const;
    // The back-end's video of what it shows: its clip's file (opened at the first play once the world has
    // a video back-end), or its stream's; null when there is none.
    const std::shared_ptr<DecodedVideo>& decoded() const;

    // The clip reached its end (once per cycle when looping).
    VideoEvent finished;

    void awake() override;
    void remapReferences(const Remap& r) override { r(stream_); }
    // Move on to the current time, firing events (the video system calls it every frame).
    void advance();

private:
    friend class VideoSystem;
    // The clip's playback (a copy starts idle).
    struct Playback {
        VideoState state = VideoState::Idle;
        double anchor = 0; // world time at which the current cycle started
        double heldAt = 0; // position while paused
        uint64_t mark = 0;
        VideoSystem* system = nullptr;
        std::shared_ptr<DecodedVideo> decoded; // of clip_
    };

    VideoSystem* attach();
    double now() const;
    void stamp();
    void stopClip();
    void step();

    VideoSource source_ = VideoSource::Clip;
    VideoClipPtr clip_;
    Ref<StreamingVideoPlayer> stream_;
    bool loop_ = false;
    bool playOnAwake_ = false;
    NotCopied<Playback> run_;
};

} // namespace engine
