// The play state of a skeleton's single track: current entry, queue, time scale and completion.
//
// Rules: setting an animation replaces the current entry and clears the queue; a queued entry starts when
// the current one ends its cycle (a looped one at the end of the cycle in progress), at once when the track
// is idle (nothing plays, or a finished once-entry holds its last frame). Time left over at a cycle end
// carries into the next entry. A finished once-entry keeps its name and holds its last frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// One authored animation of a skeleton.
struct SkeletonClip {
    std::string name;
    // Seconds per cycle.
    float duration = 0;
    // Optional frame pictures (sprite names) spread evenly over the cycle.
    std::vector<std::string> frames = {};
};

// A current or queued play of one animation.
class TrackEntry {
public:
    const std::string& name() const { return name_; }
    // Index of the animation in the skeleton's list.
    int index() const { return index_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Seconds per cycle.
    float duration() const { return duration_; }
    // World time the entry started; negative while queued.
    double startTime() const { return startTime_; }
    // Animation seconds played (time scale applied).
    float trackTime() const { return static_cast<float>(trackTime_); }
    // Position in the current cycle; a finished once-entry stays at its end.
    float animationTime() const;
    // Number of cycle ends reached.
    int completedCycles() const { return cycles_; }
    // Whether at least one cycle ended.
    bool isComplete() const { return cycles_ > 0; }
    // Completes true at the first cycle end, false if the entry is replaced or cleared before.
    const Signal& completed() const { return completed_; }
    // Called at every cycle end (each loop of a looped entry).
    std::function<void(TrackEntry&)> onComplete;

private:
    friend class SkeletonTrack;
    std::string name_;
    int index_ = -1;
    bool loop_ = false;
    float duration_ = 0;
    double startTime_ = -1;
    double clock_ = 0;
    double trackTime_ = 0;
    int cycles_ = 0;
    bool held_ = false;
    Signal completed_ = Signal::make();
};

using TrackEntryRef = std::shared_ptr<TrackEntry>;

// Track 0 of a skeleton; components embed it and a SkeletonSystem advances it on the world clock.
class SkeletonTrack {
public:
    // The authored animations, in order.
    void setClips(std::vector<SkeletonClip> clips) { clips_ = std::move(clips); }
    const std::vector<SkeletonClip>& clips() const { return clips_; }
    // Index of the animation with the name, or -1.
    int indexOf(std::string_view name) const;

    // Replace the current entry and clear the queue; null (track unchanged) for an unknown index.
    TrackEntryRef set(int index, bool loop, double now);
    // Queue behind the current entry with no delay, or start at once when the track is idle.
    TrackEntryRef add(int index, bool loop, double now);
    // Stop playing and drop the queue: nothing plays.
    void clear();
    // Run the track up to world time `now`, at `scale` times the track's own time scale.
    void advance(double now, float scale = 1);

    // The entry playing (or holding its last frame), or null.
    TrackEntry* current() const { return current_.get(); }
    const TrackEntryRef& currentRef() const { return current_; }
    const std::vector<TrackEntryRef>& queue() const { return queue_; }
    // Whether nothing plays or the current once-entry has finished.
    bool isIdle() const { return !current_ || current_->held_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }
    // Called at every cycle end of any entry, after the entry's own callback.
    std::function<void(TrackEntry&)> onComplete;

private:
    TrackEntryRef makeEntry(int index, bool loop) const;
    void start(const TrackEntryRef& e, double now);
    void interrupt(const TrackEntryRef& e);

    std::vector<SkeletonClip> clips_;
    TrackEntryRef current_;
    std::vector<TrackEntryRef> queue_;
    float timeScale_ = 1;
};

} // namespace engine
