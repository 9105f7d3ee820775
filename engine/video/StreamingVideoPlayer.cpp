/*
 * Loads a stream by its link and plays it on the world clock, with or without a video back-end.
 * preload() puts the player in Preparing; from there advance(), through step(), takes it to Ready
 * or TimedOut, later from Playing to Finished, and raises the matching event. A play() during
 * loading is remembered in playWhenReady and carried out once the stream is ready. While playing,
 * the position is the world time less an anchor. Calls that change the state stamp it, so that
 * step() does nothing more in the same step.
 */
#include "engine/video/StreamingVideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/video/VideoSystem.h"

namespace engine {

namespace {
// Same tolerance as routine waits, so events meet waits of the same length.
constexpr double kTolerance = 1e-6;
// How far the clock may run ahead of what is decoded before the player's time stops with the stream.
constexpr double kStallSlack = 0.25;
} // namespace

StreamingVideoPlayer::~StreamingVideoPlayer() {
    if (run_->system) run_->system->forget(*this);
}

VideoSystem* StreamingVideoPlayer::attach() {
    return VideoSystem::join(*this, run_->system);
}

double StreamingVideoPlayer::now() const {
    return VideoSystem::timeOf(*this);
}

void StreamingVideoPlayer::stamp() {
    run_->mark = VideoSystem::markOf(run_->system);
}

void StreamingVideoPlayer::preload(std::string link) {
    if (!attach()) {
        Log::warning("preload ignored: the streaming player is not in a world");
        return;
    }
    const VideoLinkTable& links = run_->system->links();
    run_->info = links.resolve(link);
    run_->decoded.reset();
    if (const auto& backend = run_->system->backend()) {
        // The table's source, or the link itself when the table does not know it.
        std::string source(links.source(link));
        // A link that the table knows but has no source for opens nothing; its readiness then
        // comes from the table's readyAfter.
        if (source.empty() && !links.find(link)) source = link;
        if (!source.empty()) run_->decoded = backend->open(source);
    }
    run_->link = std::move(link);
    run_->state = VideoState::Preparing;
    run_->preloadAt = now();
    run_->anchor = run_->heldAt = 0;
    run_->playWhenReady = false;
    stamp();
}

void StreamingVideoPlayer::startPlaying(double from) {
    run_->state = VideoState::Playing;
    // Resumed at 12 s when the world time is 100, the anchor becomes 88 and time() gives 12 again;
    // play() passes 0 to start over.
    run_->anchor = now() - from;
    stamp();
}

void StreamingVideoPlayer::play() {
    switch (run_->state) {
    case VideoState::Ready:
    case VideoState::Playing:
    case VideoState::Paused:
    case VideoState::Finished:
        startPlaying(0);
        break;
    case VideoState::Preparing:
        run_->playWhenReady = true;
        break;
    default:
        break;
    }
}

void StreamingVideoPlayer::resume() {
    if (run_->state == VideoState::Paused) startPlaying(run_->heldAt);
}

void StreamingVideoPlayer::pause() {
    if (run_->state == VideoState::Playing) {
        run_->heldAt = time();
        run_->state = VideoState::Paused;
        stamp();
    } else if (run_->state == VideoState::Preparing) {
        // Withdraws a play() asked for while loading; the loading itself goes on.
        run_->playWhenReady = false;
    }
}

void StreamingVideoPlayer::stop() {
    switch (run_->state) {
    case VideoState::Preparing:
    case VideoState::TimedOut:
        run_->state = VideoState::Idle;
        run_->playWhenReady = false;
        run_->decoded.reset();
        break;
    case VideoState::Ready:
    case VideoState::Playing:
    case VideoState::Paused:
    case VideoState::Finished:
        // A loaded stream keeps its decoded video and returns to the start, so play() works again
        // without a new preload; the two cases above go back to Idle instead.
        run_->state = VideoState::Ready;
        run_->heldAt = 0;
        break;
    case VideoState::Idle:
        return;
    }
    stamp();
}

bool StreamingVideoPlayer::isReady() const {
    switch (run_->state) {
    case VideoState::Ready:
    case VideoState::Playing:
    case VideoState::Paused:
    case VideoState::Finished:
        return true;
    default:
        return false;
    }
}

double StreamingVideoPlayer::length() const {
    return isReady() ? run_->info.duration : 0.0;
}

double StreamingVideoPlayer::time() const {
    switch (run_->state) {
    case VideoState::Playing:
        return std::clamp(now() - run_->anchor, 0.0, run_->info.duration);
    case VideoState::Ready:
    case VideoState::Paused:
        return run_->heldAt;
    case VideoState::Finished:
        return run_->info.duration;
    default:
        return 0.0;
    }
}

void StreamingVideoPlayer::setReadyTimeout(double seconds) {
    // Zero, negative, infinite and NaN values fall back to the default. step() compares the
    // elapsed time with this value, and a NaN would make that test false each time and could leave
    // the player in Preparing for good.
    readyTimeout_ = std::isfinite(seconds) && seconds > 0 ? seconds : kVideoReadyTimeoutSeconds;
}

VideoPlaceholder StreamingVideoPlayer::placeholder() const {
    return makePlaceholder(run_->info.title.empty() ? run_->link : run_->info.title, run_->state, time(),
                           length());
}

// Known to the video system from the start, so the renderer lists it before its first preload.
void StreamingVideoPlayer::awake() {
    attach();
}

void StreamingVideoPlayer::becomeReady(double t) {
    run_->state = VideoState::Ready;
    run_->heldAt = 0;
    if (run_->playWhenReady) {
        run_->playWhenReady = false;
        run_->state = VideoState::Playing;
        run_->anchor = t;
    }
    // Invoked last, so a listener finds the state settled, Ready or Playing, and may change it.
    ready.invoke();
}

void StreamingVideoPlayer::giveUp(const std::string& why) {
    run_->state = VideoState::TimedOut;
    run_->playWhenReady = false;
    run_->decoded.reset();
    // Logged before the event, because a listener may preload another link and overwrite
    // run_->link.
    Log::warning("video \"" + run_->link + "\" " + why + ": skipped");
    timedOut.invoke();
}

void StreamingVideoPlayer::advance() {
    step();
    // Keep the back-end on the player's position (a listener may have dropped or replaced it).
    if (const std::shared_ptr<DecodedVideo> decoded = run_->decoded) {
        const auto* output = gameObject() ? gameObject()->getComponent<AudioSource>() : nullptr;
        decoded->follow(time(), isPlaying(), output ? output->volume() : 1.0f);
    }
}

void StreamingVideoPlayer::step() {
    if (!run_->system || run_->system->isThisStep(run_->mark)) return;
    double t = now();
    // Valid until giveUp() or a listener drops the video, so nothing below reads it after an
    // event.
    const DecodedVideo* decoded = run_->decoded.get();
    if (run_->state == VideoState::Preparing) {
        double elapsed = t - run_->preloadAt;
        // With a decoded video, its status decides and its length replaces the table's; without
        // one, readyAfter does, if it is set and within the timeout. That test comes before the
        // timeout test, so a readyAfter equal to the timeout still makes the stream ready.
        const auto& after = run_->info.readyAfter;
        if (decoded && decoded->status() == DecodedVideo::Status::Failed) {
            giveUp("cannot be played (" + decoded->error() + ")");
        } else if (decoded && decoded->status() == DecodedVideo::Status::Ready) {
            run_->info.duration = decoded->length();
            becomeReady(t);
        } else if (!decoded && after && *after <= readyTimeout_ && elapsed >= *after - kTolerance) {
            becomeReady(t);
        } else if (elapsed >= readyTimeout_ - kTolerance) {
            giveUp("not ready after " + std::to_string(readyTimeout_) + " s");
        }
    } else if (run_->state == VideoState::Playing) {
        // A stalled stream holds the clock where decoding stands.
        if (decoded) {
            const double until = decoded->decodedUntil();
            // Decoded up to 10 s with the anchor at 0: at world time 10.6 the anchor moves to 0.35
            // and time() holds at 10.25. Once decoding has reached the full duration the hold is
            // off, so the last stretch can play out to the end.
            if (t - run_->anchor > until + kStallSlack && until < run_->info.duration)
                run_->anchor = t - until - kStallSlack;
        }
        if (t - run_->anchor >= run_->info.duration - kTolerance) {
            run_->state = VideoState::Finished;
            finished.invoke();
        }
    }
}

} // namespace engine
