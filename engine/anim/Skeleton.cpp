/*
 * Puts a SkeletonTrack behind a renderer component: names become clip indices, the world clock is
 * passed in as the current time, and refused animations are logged. On waking, the component
 * registers its track with SkeletonSystem, whose tween step advances it from then on, while
 * drawing reads the current entry for label and picture. An animation named before there is a
 * world waits in startName_ until awake() starts it.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

void warnUnknown(const SkeletonAnimation& s, std::string_view what) {
    const GameObject* o = s.gameObject();
    Log::warning("SkeletonAnimation " + (o ? o->name() : std::string()) + ": no animation " +
                 std::string(what));
}

} // namespace

// currentName() yields the playing name or the waiting one, so either carries over. The loop flag
// comes from the playing entry first, because setAnimation may have been given a flag that differs
// from loop_. Entries are shared pointers, so the track is rebuilt from clips and time scale
// instead of being copied, which would let two skeletons advance the same entry.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Cloneable(other), startName_(other.currentName()),
      loop_(other.track_.current() ? other.track_.current()->loop() : other.loop_), tint_(other.tint_),
      placeholderSize_(other.placeholderSize_) {
    track_.setClips(other.track_.clips());
    track_.setTimeScale(other.track_.timeScale());
}

double SkeletonAnimation::now() const {
    return world() ? world()->time() : 0;
}

void SkeletonAnimation::setAnimations(std::vector<SkeletonClip> clips) {
    // Entries refer to clips by index, so they must go before the list changes;
    // currentFramePicture() would otherwise look up a stale index. A name waiting in startName_
    // survives.
    track_.clear();
    track_.setClips(std::move(clips));
}

float SkeletonAnimation::duration(int index) const {
    const auto& clips = track_.clips();
    if (index < 0 || index >= static_cast<int>(clips.size())) return 0;
    return clips[static_cast<size_t>(index)].duration;
}

TrackEntryRef SkeletonAnimation::setAnimation(int index, bool loop) {
    TrackEntryRef e = track_.set(index, loop, now());
    if (!e) warnUnknown(*this, std::to_string(index));
    return e;
}

TrackEntryRef SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    // An unknown name arrives as index -1, which the track refuses, leaving the current animation
    // playing.
    TrackEntryRef e = track_.set(indexOf(name), loop, now());
    if (!e) warnUnknown(*this, name);
    return e;
}

TrackEntryRef SkeletonAnimation::addAnimation(int index, bool loop) {
    TrackEntryRef e = track_.add(index, loop, now());
    if (!e) warnUnknown(*this, std::to_string(index));
    return e;
}

TrackEntryRef SkeletonAnimation::addAnimation(std::string_view name, bool loop) {
    TrackEntryRef e = track_.add(indexOf(name), loop, now());
    if (!e) warnUnknown(*this, name);
    return e;
}

void SkeletonAnimation::setAnimationName(std::string_view name) {
    if (name.empty()) {
        clearTrack();
        return;
    }
    if (!world()) {
        // Not in a world yet: remember it and start when the skeleton wakes.
        startName_ = std::string(name);
        return;
    }
    // A finished once-entry also matches here, so naming it again does not replay it.
    if (const TrackEntry* cur = track_.current(); cur && cur->name() == name && cur->loop() == loop_) return;
    setAnimation(name, loop_);
}

void SkeletonAnimation::clearTrack() {
    // A name left here would still be reported by currentName() and started by awake().
    startName_.clear();
    track_.clear();
}

const std::string& SkeletonAnimation::currentName() const {
    if (const TrackEntry* cur = track_.current()) return cur->name();
    return startName_; // empty unless an animation waits for the skeleton to wake
}

bool SkeletonAnimation::isComplete() const {
    const TrackEntry* cur = track_.current();
    return !cur || cur->isComplete();
}

void SkeletonAnimation::setLoop(bool loop) {
    loop_ = loop;
    // Entries already queued keep the flag they were added with.
    if (TrackEntry* cur = track_.current()) cur->setLoop(loop);
}

std::string SkeletonAnimation::currentFramePicture() const {
    const TrackEntry* cur = track_.current();
    if (!cur) return {};
    const auto& frames = track_.clips()[static_cast<size_t>(cur->index())].frames;
    if (frames.empty()) return {};
    const int n = static_cast<int>(frames.size());
    int i = n - 1;
    if (cur->duration() > 0)
        i = static_cast<int>(cur->animationTime() / cur->duration() * static_cast<float>(n));
    return frames[static_cast<size_t>(std::clamp(i, 0, n - 1))];
}

void SkeletonAnimation::awake() {
    world()->system<SkeletonSystem>().add(*this, track_);
    // An animation started before waking takes precedence over the waiting name. The name is moved
    // out and the field cleared first, so a refused name does not linger in currentName().
    if (!startName_.empty() && !track_.current()) {
        const std::string name = std::move(startName_);
        startName_.clear();
        setAnimation(name, loop_);
    }
}

void SkeletonAnimation::appendDrawItems(std::vector<DrawItem>& out) const {
    DrawItem item = makeDrawItem(*this, DrawKind::Skeleton);
    item.color = tint_;
    item.size = placeholderSize_;
    item.label = currentName();
    item.picture = currentFramePicture();
    out.push_back(std::move(item));
}

void SkeletonSystem::add(Component& owner, SkeletonTrack& track) {
    entries_.push_back({Ref<Component>(&owner), &track});
}

void SkeletonSystem::tweenStep() {
    // The track pointer is raw, so entries whose owner is gone are dropped before use. Erasing
    // happens ahead of the loop to keep its indices stable; the owner is tested again there
    // because a handler may have destroyed it meanwhile.
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    const double now = world_.time();
    // Index loop: a completion handler may add skeletons.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Component* owner = entries_[i].owner.get();
        if (!owner) continue;
        // A paused track is still advanced, at scale 0, so that its entry's clock keeps up and the
        // pause is not made up in one jump on resuming.
        entries_[i].track->advance(now, owner->isActiveAndEnabled() ? 1.0f : 0.0f);
    }
}

} // namespace engine
