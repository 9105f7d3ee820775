/*
 * Plays clips on a single track using times supplied by the caller. set() and add() build entries
 * from the clip list, and advance() converts elapsed time into animation time, reports cycle ends
 * and hands over to the queue. Callbacks run in the middle of advance() and may replace or clear
 * the track, so it holds its own reference to the entry and checks current_ again afterwards.
 */
#include "engine/anim/SkeletonTrack.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cycle ends closer than this to the frame time count as reached: clock sums drift by rounding.
constexpr double kCycleEndTolerance = 1e-6;
// Bound on cycle ends handled in one advance (short looped entries after a long frame).
constexpr int kMaxCycleEndsPerAdvance = 1000;

} // namespace

float TrackEntry::animationTime() const {
    if (duration_ <= 0) return 0;
    // A 1 s loop at 2.3 s is at 0.3 s. The held_ test keeps a finished entry at its end even if
    // its loop flag is switched on later.
    if (loop_ && !held_) return static_cast<float>(std::fmod(trackTime_, static_cast<double>(duration_)));
    return static_cast<float>(std::min(trackTime_, static_cast<double>(duration_)));
}

int SkeletonTrack::indexOf(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

TrackEntryRef SkeletonTrack::makeEntry(int index, bool loop) const {
    if (index < 0 || index >= static_cast<int>(clips_.size())) return nullptr;
    auto e = std::make_shared<TrackEntry>();
    const SkeletonClip& clip = clips_[static_cast<size_t>(index)];
    e->name_ = clip.name;
    e->index_ = index;
    e->loop_ = loop;
    e->duration_ = clip.duration;
    return e;
}

void SkeletonTrack::start(const TrackEntryRef& e, double now) {
    e->startTime_ = now;
    e->clock_ = now;
    current_ = e;
}

void SkeletonTrack::interrupt(const TrackEntryRef& e) {
    if (e) e->completed_.complete(false);
}

TrackEntryRef SkeletonTrack::set(int index, bool loop, double now) {
    TrackEntryRef e = makeEntry(index, loop);
    // Checked before clear(), since a refusal after it would already have lost the current
    // animation.
    if (!e) return nullptr;
    clear();
    start(e, now);
    return e;
}

TrackEntryRef SkeletonTrack::add(int index, bool loop, double now) {
    TrackEntryRef e = makeEntry(index, loop);
    if (!e) return nullptr;
    if (isIdle()) {
        clear();
        start(e, now);
    } else {
        queue_.push_back(e);
    }
    return e;
}

void SkeletonTrack::clear() {
    // Detach first so a callback woken by the interruption sees the cleared track.
    TrackEntryRef old = std::move(current_);
    current_.reset();
    std::vector<TrackEntryRef> dropped = std::move(queue_);
    queue_.clear();
    interrupt(old);
    for (auto& q : dropped)
        interrupt(q);
}

void SkeletonTrack::advance(double now, float scale) {
    if (!current_) return;
    const double rate = static_cast<double>(timeScale_) * scale;
    double remaining = std::max(0.0, now - current_->clock_) * rate;
    // Updated before the rate check, so time spent at rate 0 is discarded rather than saved up.
    current_->clock_ = now;
    if (rate <= 0) return;
    for (int guard = 0; current_ && guard < kMaxCycleEndsPerAdvance; ++guard) {
        TrackEntryRef e = current_;
        if (e->held_) return;
        const double duration = e->duration_;
        // Track time of a loop runs on across cycles: with one 1 s cycle done, the next end is at
        // 2 s.
        const double end = e->loop_ ? (e->cycles_ + 1) * duration : duration;
        if (e->trackTime_ + remaining < end - kCycleEndTolerance) {
            e->trackTime_ += remaining;
            return;
        }
        // At 0.9 s of a 1 s cycle with 0.25 s to spend, 0.1 s finishes the cycle and 0.15 s is
        // left over.
        remaining = std::max(0.0, remaining - std::max(0.0, end - e->trackTime_));
        e->trackTime_ = std::max(e->trackTime_, end);
        ++e->cycles_;

        e->completed_.complete(true);
        // The function is called through a copy, so a callback can reassign onComplete without
        // destroying itself while it runs.
        if (auto fn = e->onComplete) fn(*e);
        if (auto fn = onComplete) fn(*e);
        if (current_ != e) return; // a callback replaced or cleared the entry

        if (!queue_.empty()) {
            TrackEntryRef next = queue_.front();
            queue_.erase(queue_.begin());
            // The start is dated back to the cycle end: 0.1 animation seconds left at rate 2 means
            // 0.05 s ago. The clock is then set to now because this loop still spends the
            // remainder, and the next advance would otherwise count it twice.
            start(next, now - remaining / rate);
            next->clock_ = now;
            continue;
        }
        // The flag is read again after the callbacks, so a setLoop() made in one of them decides
        // whether the entry holds.
        if (!e->loop_) {
            e->held_ = true;
            return;
        }
        if (duration <= 0) return; // a zero-length loop ends once per frame
    }
}

} // namespace engine
