/*
 * Plays a clip against the world clock, or passes the calls on to a streaming player. In clip mode
 * play() and resume() set an anchor, the world time at which the current cycle began, and time()
 * subtracts it from now. The video system calls advance(), which lets step() report the ends
 * reached and then moves the decoded video to the resulting position. play(), resume(), pause()
 * and stopClip() also stamp the playback, so that step() leaves it alone for the rest of the same
 * step.
 */
#include "engine/video/LocalVideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/video/StreamingVideoPlayer.h"
#include "engine/video/VideoSystem.h"

namespace engine {

namespace {
// Seconds of slack for rounding in the clock: 1.9999995 s into a 2 s clip already counts as its
// end.
constexpr double kTolerance = 1e-6;
// Loop ends reported in one frame before the clip skips ahead (a clip far shorter than a frame).
constexpr int kMaxEndsPerStep = 64;

double clipLength(const VideoClipPtr& clip) {
    return clip ? clip->length : 0.0;
}
} // namespace

LocalVideoPlayer::~LocalVideoPlayer() {
    if (run_->system) run_->system->forget(*this);
}

VideoSystem* LocalVideoPlayer::attach() {
    return VideoSystem::join(*this, run_->system);
}

double LocalVideoPlayer::now() const {
    return VideoSystem::timeOf(*this);
}

void LocalVideoPlayer::stamp() {
    run_->mark = VideoSystem::markOf(run_->system);
}

// Leaves decoded in place, so a later play() of the same clip reuses the opened video; setClip()
// drops it because it belongs to the old clip.
void LocalVideoPlayer::stopClip() {
    run_->state = VideoState::Idle;
    run_->anchor = run_->heldAt = 0;
    stamp();
}

void LocalVideoPlayer::setSource(VideoSource source) {
    if (source == source_) return;
    if (source_ == VideoSource::Clip) stopClip();
    source_ = source;
}

void LocalVideoPlayer::setClip(VideoClipPtr clip) {
    if (clip == clip_) return;
    stopClip();
    run_->decoded.reset();
    clip_ = std::move(clip);
}

void LocalVideoPlayer::play() {
    if (source_ == VideoSource::Stream) {
        if (auto* s = stream()) s->play();
        return;
    }
    if (!clip_ || !attach()) return;
    if (!run_->decoded && !clip_->path.empty())
        if (const auto& backend = run_->system->backend()) run_->decoded = backend->open(clip_->path);
    run_->anchor = now();
    run_->state = VideoState::Playing;
    stamp();
}

void LocalVideoPlayer::resume() {
    if (source_ == VideoSource::Stream) {
        if (auto* s = stream()) s->resume();
        return;
    }
    if (run_->state != VideoState::Paused) return;
    // Moves the anchor so that the time spent paused does not count: held at 0.5 and resumed at
    // world time 10, the anchor is 9.5 and time() reads 0.5 again.
    run_->anchor = now() - run_->heldAt;
    run_->state = VideoState::Playing;
    stamp();
}

void LocalVideoPlayer::pause() {
    if (source_ == VideoSource::Stream) {
        if (auto* s = stream()) s->pause();
        return;
    }
    if (run_->state != VideoState::Playing) return;
    // Read before the state changes, since time() in the Paused state returns heldAt itself.
    run_->heldAt = time();
    run_->state = VideoState::Paused;
    stamp();
}

void LocalVideoPlayer::stop() {
    if (source_ == VideoSource::Stream) {
        if (auto* s = stream()) s->stop();
        return;
    }
    stopClip();
}

VideoState LocalVideoPlayer::state() const {
    if (source_ == VideoSource::Stream) return stream() ? stream()->state() : VideoState::Idle;
    return run_->state;
}

double LocalVideoPlayer::time() const {
    if (source_ == VideoSource::Stream) return stream() ? stream()->time() : 0.0;
    switch (run_->state) {
    case VideoState::Playing:
        return std::clamp(now() - run_->anchor, 0.0, clipLength(clip_));
    case VideoState::Paused:
        return run_->heldAt;
    case VideoState::Finished:
        return clipLength(clip_);
    default:
        return 0.0;
    }
}

double LocalVideoPlayer::length() const {
    if (source_ == VideoSource::Stream) return stream() ? stream()->length() : 0.0;
    return clipLength(clip_);
}

VideoPlaceholder LocalVideoPlayer::placeholder() const {
    if (source_ == VideoSource::Stream)
        return stream() ? stream()->placeholder() : makePlaceholder({}, VideoState::Idle, 0, 0);
    return makePlaceholder(clip_ ? clip_->name : std::string(), run_->state, time(), length());
}

const std::shared_ptr<DecodedVideo>& LocalVideoPlayer::decoded() const {
    static const std::shared_ptr<DecodedVideo> none;
    if (source_ == VideoSource::Stream) return stream() ? stream()->decoded() : none;
    return run_->decoded;
}

void LocalVideoPlayer::awake() {
    attach();
    if (playOnAwake_) play();
}

void LocalVideoPlayer::advance() {
    step();
    if (source_ != VideoSource::Clip) return;
    // Read after step(), whose listeners may have changed the clip and dropped its video; the
    // local copy keeps the video alive during follow().
    if (const std::shared_ptr<DecodedVideo> decoded = run_->decoded) {
        const auto* output = gameObject() ? gameObject()->getComponent<AudioSource>() : nullptr;
        decoded->follow(time(), isPlaying(), output ? output->volume() : 1.0f);
    }
}

void LocalVideoPlayer::step() {
    if (source_ != VideoSource::Clip || run_->state != VideoState::Playing || !run_->system) return;
    const VideoClipPtr clip = clip_;
    double len = clipLength(clip);
    if (len <= 0) {
        // Nothing to loop over: a clip without length ends at once even when looping.
        if (run_->system->isThisStep(run_->mark)) return;
        run_->state = VideoState::Finished;
        finished.invoke();
        return;
    }
    for (int n = 0; n < kMaxEndsPerStep; ++n) {
        // A listener that changed the clip or restarted it ends this frame's reports.
        if (run_->state != VideoState::Playing || clip_ != clip || run_->system == nullptr ||
            run_->system->isThisStep(run_->mark))
            return;
        if (now() - run_->anchor < len - kTolerance) return;
        if (loop_) {
            // A looping clip of 0.2 s in a frame of 0.5 s reports two ends: the anchor moves on by
            // 0.2 twice and 0.1 s of the third cycle remains. Adding the length rather than taking
            // now() keeps that remainder.
            run_->anchor += len;
        } else {
            // Set before the event, so a listener sees Finished and may call play(), whose fresh
            // stamp then ends the loop.
            run_->state = VideoState::Finished;
        }
        finished.invoke();
    }
    // With a 0.01 s clip and a 1.005 s frame, the 64 reported ends cover 0.64 s; of the 0.365 s
    // left, fmod keeps 0.005 s and the whole cycles between go unreported.
    if (run_->state == VideoState::Playing && clip_ == clip && now() - run_->anchor >= len)
        run_->anchor = now() - std::fmod(now() - run_->anchor, len);
}

} // namespace engine
