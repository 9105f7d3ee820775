// Skeletal animation stand-in: a component that plays authored animations by name or index on one track.
//
// Queue rules are those of SkeletonTrack. The skeleton advances on the world clock in the tween phase while
// its component is enabled and its object active; the renderer shows the current frame picture when the
// animation has some, else a placeholder labelled with the animation's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonTrack.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

// A skeleton with its authored animations, played on track 0 and tinted as a whole.
class SkeletonAnimation : public Cloneable<SkeletonAnimation, Renderer>, public ColorTarget {
public:
    SkeletonAnimation() = default;
    // Copies animations, time scale, tint and size; the copy starts the source's current animation (with
    // its loop flag) afresh when it wakes.
    SkeletonAnimation(const SkeletonAnimation& other);

    // Replace the authored animations (the track is cleared).
    void setAnimations(std::vector<SkeletonClip> clips);
    const std::vector<SkeletonClip>& animations() const { return track_.clips(); }
    int animationCount() const { return static_cast<int>(track_.clips().size()); }
    bool hasAnimation(std::string_view name) const { return track_.indexOf(name) >= 0; }
    // Index of the named animation, or -1.
    int indexOf(std::string_view name) const { return track_.indexOf(name); }
    // Seconds per cycle of an animation; 0 when unknown.
    float duration(int index) const;
    float duration(std::string_view name) const { return duration(indexOf(name)); }

    // Play an animation now, replacing the current one and clearing the queue; null when unknown (logged).
    TrackEntryRef setAnimation(int index, bool loop);
    TrackEntryRef setAnimation(std::string_view name, bool loop);
    // Queue an animation behind the current one with no delay (at once on an idle track); null when unknown.
    TrackEntryRef addAnimation(int index, bool loop);
    TrackEntryRef addAnimation(std::string_view name, bool loop);
    // Play by name with the loop flag; the same name with the same loop does not restart; empty clears.
    void setAnimationName(std::string_view name);
    // Nothing plays afterwards; the queue is dropped.
    void clearTrack();

    // Name of the current entry (a finished once-entry keeps it); empty when nothing plays.
    const std::string& currentName() const;
    // The current entry, or null.
    TrackEntry* current() const { return track_.current(); }
    // Queued entries, next first.
    const std::vector<TrackEntryRef>& queue() const { return track_.queue(); }
    // Whether nothing plays or the current entry has completed a cycle.
    bool isComplete() const;

    // Loop flag used by setAnimationName; setting it also applies to the current entry.
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    float timeScale() const { return track_.timeScale(); }
    void setTimeScale(float s) { track_.setTimeScale(s); }
    // Called at every cycle end of any entry.
    void setCompleteHandler(std::function<void(TrackEntry&)> fn) { track_.onComplete = std::move(fn); }

    // Tint of the whole skeleton.
    Color color() const override { return tint_; }
    void setColor(Color c) override { tint_ = c; }

    // Size of the placeholder quad in local units.
    Vec2 placeholderSize() const { return placeholderSize_; }
    void setPlaceholderSize(Vec2 s) { placeholderSize_ = s; }
    // Name of the frame picture shown now; empty when the animation has none.
    std::string currentFramePicture() const;

    // The track itself (advanced by SkeletonSystem).
    SkeletonTrack& track() { return track_; }

    void awake() override;
    void appendDrawItems(std::vector<DrawItem>& out) const override;

private:
    double now() const;

    SkeletonTrack track_;
    std::string startName_; // played on awake (set before the skeleton is in a world, or copied)
    bool loop_ = false;
    Color tint_ = Color::white();
    Vec2 placeholderSize_{1, 1};
};

// Advances skeleton tracks in the tween phase while their owners live; paused while the owner is not
// enabled and active. UI-layer skeletons register their own track the same way.
class SkeletonSystem : public System {
public:
    explicit SkeletonSystem(World& world) : world_(world) {}
    // Advance `track` every frame while `owner` lives.
    void add(Component& owner, SkeletonTrack& track);
    void tweenStep() override;

private:
    struct Entry {
        Ref<Component> owner;
        SkeletonTrack* track;
    };
    World& world_;
    std::vector<Entry> entries_;
};

} // namespace engine
