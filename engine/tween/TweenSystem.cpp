/*
 * Owns the running tweens and advances them once per step. add() captures the start values,
 * resolves the end and appends a record; tweenStep() writes the eased value and finishes or stops
 * records. Ids rise with each append, so records_ stays sorted by id, which find() relies on.
 * Ended records are just marked done and are erased at the start of the next step, so indexes stay
 * valid in loops whose callbacks start or kill tweens. References into records_ do not survive
 * such callbacks.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

using detail::TweenKind;
using detail::TweenRecord;

namespace {

// Sums of 1/60 s frames meet whole durations within this (the same tolerance as routine waits).
constexpr double kTimeTolerance = 1e-6;

float& axis(Vec3& v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// `cur` with the axes in `axes` taken from `v`.
Vec3 withAxes(Vec3 cur, Vec3 v, uint8_t axes) {
    // A full mask returns before `cur` is read, so apply() can pass a placeholder for it.
    // Otherwise bit i selects axis i: mask 1 with `cur` {1, 2, 3} and `v` {9, 0, 0} gives {9, 2,
    // 3}.
    if (axes == detail::kAllAxes) return v;
    for (int i = 0; i < 3; ++i)
        if (axes & (1 << i)) axis(cur, i) = axis(v, i);
    return cur;
}

bool matches(tween::Channel have, tween::Channel wanted) {
    return wanted == tween::Channel::All || have == wanted;
}

// A well-mixed 64-bit value of (seed, k) (splitmix64 finaliser), so shake points need no stored sequence.
uint64_t mixBits(uint64_t seed, uint64_t k) {
    uint64_t z = seed + (k + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Offset of shake point k; points 0 and `count` are the start value itself.
Vec3 shakePoint(const TweenRecord& r, int k) {
    if (k <= 0 || k >= r.count) return {};
    // The top 24 bits divided by 2^24 give a value in [0, 1) that a float holds exactly.
    float unit =
        static_cast<float>(mixBits(r.seed, static_cast<uint64_t>(k)) >> 40) / static_cast<float>(1 << 24);
    // Adding 180 degrees per point flips the direction each time. With angle 30 and no randomness,
    // point 1 lies at 210 degrees and point 2 at 390, which is 30 again.
    float degrees = r.angle + 180.0f * static_cast<float>(k) + (2 * unit - 1) * r.randomness;
    // The fade is linear in k: with strength 0.2 and count 5, point 1 has amplitude 0.16 and point
    // 4 has 0.04.
    float amp = r.strength * (r.fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(r.count) : 1);
    return {amp * std::cos(degrees * kDegToRad), amp * std::sin(degrees * kDegToRad), 0};
}

// Walks the shake points in straight lines: with count 5 and e = 0.5, pos is 2.5, halfway between
// points 2 and 3. The clamp is needed because some eases leave [0, 1]. At e = 1 the min keeps k at
// 4, so the result is point 5, which is zero.
Vec3 shakeOffset(const TweenRecord& r, float e) {
    float pos = clampf(e, 0, 1) * static_cast<float>(r.count);
    int k = std::min(static_cast<int>(pos), r.count - 1);
    return Vec3::lerp(shakePoint(r, k), shakePoint(r, k + 1), pos - static_cast<float>(k));
}

// A sine of `count` half waves under an envelope that falls to 0. With count 2, e = 0.25 gives
// 0.75 of the punch; e = 0.75 gives -0.25 of it, times the elasticity.
Vec3 punchOffset(const TweenRecord& r, float e) {
    e = clampf(e, 0, 1);
    float wave = std::sin(kPi * static_cast<float>(r.count) * e);
    if (wave < 0) wave *= r.elasticity;
    return r.value * ((1 - e) * wave);
}

// Height of the jump arcs above the straight line at eased progress e: one parabola per jump.
float jumpArc(const TweenRecord& r, float e) {
    float u = e * static_cast<float>(r.count);
    // Keeps the fraction within the current jump. Floor also brings a negative e, from an ease
    // that dips below 0, into [0, 1). With count 2 and e = 0.25, u is 0.5 and the arc is at full
    // height.
    u -= std::floor(u);
    return r.height * 4 * u * (1 - u);
}

} // namespace

// Exceptions end here, so one failing callback cannot cut short the loop that is advancing the
// other tweens.
void detail::runTweenCallback(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::error(std::string("tween onComplete threw: ") + e.what());
    } catch (...) {
        Log::error("tween onComplete threw");
    }
}

TweenSystem::TweenSystem(World& world) : world_(world), life_(std::make_shared<LifeToken>()) {}

TweenSystem::~TweenSystem() {
    // Handles can outlive the system. They share this token and check it before using their raw
    // system pointer.
    life_->alive = false;
}

Tween TweenSystem::add(TweenRecord r) {
    r.id = nextId_++;
    r.startTime = world_.time();
    r.signal = Signal::make();
    r.done = false;
    // A colour tween lives as long as its component, the others as long as their object.
    r.life = r.owner ? r.owner->lifeToken() : r.object->lifeToken();
    // Written as a negated comparison so that NaN becomes 0 along with negative durations.
    if (!(r.duration > 0)) r.duration = 0;
    captureStart(r);
    resolve(r);
    Tween handle(this, life_, r.id, r.signal);
    index(r);
    if (r.duration == 0) {
        // Applied now, so a 0 s fade is visible before the next frame; modifiers chained on the handle
        // re-apply it until the next tween phase.
        apply(r, 1, true);
        // The record is kept although it is done, so that modifiers can still find it by id until
        // the next step erases it.
        r.done = r.instant = true;
        anyDone_ = true;
        records_.push_back(std::move(r));
        // `r` has been moved from, so the signal is reached through the handle. Nobody can be
        // awaiting it yet; completing it makes the returned handle report a finished tween.
        handle.signal().complete(true);
        return handle;
    }
    records_.push_back(std::move(r));
    return handle;
}

// Slot 0 holds the world value and slot 1 the local one. Both are taken now, so a later local()
// can switch space without reading a transform that has since moved. Scale is local in both slots,
// so resolve() can index either.
void TweenSystem::captureStart(TweenRecord& r) const {
    Transform& t = r.object->transform();
    switch (r.kind) {
    case TweenKind::Move:
    case TweenKind::Jump:
        r.startVec[0] = t.position();
        r.startVec[1] = t.localPosition();
        break;
    case TweenKind::Rotate:
    case TweenKind::RotateEuler:
        r.startRot[0] = t.rotation();
        r.startRot[1] = t.localRotation();
        r.startVec[0] = t.eulerAngles();
        r.startVec[1] = t.localEulerAngles();
        break;
    case TweenKind::Scale:
    case TweenKind::ShakeScale:
    case TweenKind::PunchScale:
        r.startVec[0] = r.startVec[1] = t.localScale();
        break;
    case TweenKind::Color:
    case TweenKind::Alpha:
        r.startColor = r.colorTarget->color();
        break;
    }
}

// Derives both ends from the captured start values alone, so it can be rerun after each modifier
// and their order does not matter. With a world start of 5, a local start of 2 and a value of 3,
// the tween runs 5 to 3, relative 5 to 8, and relative and local 2 to 5.
void TweenSystem::resolve(TweenRecord& r) const {
    int space = r.local ? 1 : 0;
    r.from = r.startVec[space];
    r.to = r.relative ? r.from + r.value : r.value;
    if (r.kind == TweenKind::Rotate) {
        r.qFrom = r.startRot[space];
        if (r.endIsQuat)
            r.qTo = r.relative ? r.rotValue * r.qFrom : r.rotValue;
        else
            r.qTo = Quat::euler(r.to);
    }
}

// With `last` set, `e` is ignored and the stored end is written directly, free of interpolation
// rounding.
void TweenSystem::apply(TweenRecord& r, float e, bool last) const {
    Transform& t = r.object->transform();
    switch (r.kind) {
    case TweenKind::Move: {
        // A partial move rereads the position on each step, so changes that other code makes to
        // the free axes survive.
        Vec3 cur = r.axes == detail::kAllAxes ? Vec3{} : (r.local ? t.localPosition() : t.position());
        Vec3 p = withAxes(cur, last ? r.to : Vec3::lerp(r.from, r.to, e), r.axes);
        r.local ? t.setLocalPosition(p) : t.setPosition(p);
        break;
    }
    case TweenKind::Jump: {
        Vec3 p = last ? r.to : Vec3::lerp(r.from, r.to, e) + Vec3{0, jumpArc(r, e), 0};
        r.local ? t.setLocalPosition(p) : t.setPosition(p);
        break;
    }
    case TweenKind::Rotate: {
        Quat q = last ? r.qTo : Quat::slerp(r.qFrom, r.qTo, e);
        r.local ? t.setLocalRotation(q) : t.setRotation(q);
        break;
    }
    case TweenKind::RotateEuler: {
        Quat q = Quat::euler(last ? r.to : Vec3::lerp(r.from, r.to, e));
        r.local ? t.setLocalRotation(q) : t.setRotation(q);
        break;
    }
    case TweenKind::Scale: {
        Vec3 cur = r.axes == detail::kAllAxes ? Vec3{} : t.localScale();
        t.setLocalScale(withAxes(cur, last ? r.to : Vec3::lerp(r.from, r.to, e), r.axes));
        break;
    }
    case TweenKind::ShakeScale:
        // Shakes and punches end on the start scale, not on `to`.
        t.setLocalScale(withAxes(t.localScale(), last ? r.from : r.from + shakeOffset(r, e), r.axes));
        break;
    case TweenKind::PunchScale:
        t.setLocalScale(last ? r.from : r.from + punchOffset(r, e));
        break;
    case TweenKind::Color:
        r.colorTarget->setColor(last ? r.endColor : Color::lerp(r.startColor, r.endColor, e));
        break;
    case TweenKind::Alpha: {
        // RGB is reread on each step, so a colour change made during the fade is kept.
        Color c = r.colorTarget->color();
        c.a = last ? r.endColor.a : lerpf(r.startColor.a, r.endColor.a, e);
        r.colorTarget->setColor(c);
        break;
    }
    }
}

void TweenSystem::reapplyInstant(TweenRecord& r) const {
    // A finished 0 s record can outlast its target until the next step, so the token is checked
    // before the object is touched.
    if (!r.life->alive) return;
    // Back to the start first, so a world write is not left half-undone by a local one.
    Transform& t = r.object->transform();
    switch (r.kind) {
    case TweenKind::Move:
    case TweenKind::Jump:
        t.setLocalPosition(r.startVec[1]);
        break;
    case TweenKind::Rotate:
    case TweenKind::RotateEuler:
        t.setLocalRotation(r.startRot[1]);
        break;
    case TweenKind::Scale:
    case TweenKind::ShakeScale:
    case TweenKind::PunchScale:
        t.setLocalScale(r.startVec[1]);
        break;
    case TweenKind::Color:
    case TweenKind::Alpha:
        r.colorTarget->setColor(r.startColor);
        break;
    }
    apply(r, 1, true);
}

void TweenSystem::tweenStep() {
    if (anyDone_) {
        // Erasing keeps the remaining order, so the records stay sorted by id.
        std::erase_if(records_, [](const TweenRecord& r) { return r.done; });
        anyDone_ = false;
    }
    double now = world_.time();
    // Tweens started by callbacks during this loop begin next frame.
    size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenRecord& r = records_[i];
        if (r.done) continue;
        // Catches targets whose life ended without their tweens having been stopped yet. This has
        // to come before apply(), which dereferences the target.
        if (!r.life->alive) {
            stop(i);
            continue;
        }
        double elapsed = now - r.startTime;
        // Summed frame times can fall just short of the duration; without the tolerance the tween
        // would end a frame late.
        bool last = elapsed >= r.duration - kTimeTolerance;
        apply(r, last ? 1.0f : easeValue(r.ease, static_cast<float>(elapsed / r.duration)), last);
        // Has to stay the last step of the iteration: finishing runs callbacks that may grow
        // records_ and leave `r` dangling.
        if (last) finish(i);
    }
}

void TweenSystem::index(const TweenRecord& r) {
    auto& ids = byObject_[r.owner ? r.owner->gameObject() : r.object];
    ids.push_back(r.id);
    // Drop the ids of finished tweens now and then, so a long-lived object's list stays short.
    if (ids.size() >= 16 && (ids.size() & (ids.size() - 1)) == 0)
        std::erase_if(ids, [&](uint64_t id) {
            const TweenRecord* rec = find(id);
            return !rec || rec->done;
        });
}

void TweenSystem::objectRemoved(GameObject& root) {
    if (byObject_.empty()) return;
    // destroy() has already marked the whole subtree dead, so the life tokens tell which tweens to stop; the
    // tweens of the subtree's objects are stopped in start order.
    std::vector<uint64_t> ids;
    // An explicit stack walks the subtree without recursion. Its visiting order is not the start
    // order, hence the sort by id afterwards.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (auto it = byObject_.find(o); it != byObject_.end()) {
            ids.insert(ids.end(), it->second.begin(), it->second.end());
            byObject_.erase(it);
        }
        for (auto& c : o->children())
            stack.push_back(c.get());
    }
    std::sort(ids.begin(), ids.end());
    // Each id is looked up afresh, because stopping one tween can resume code that starts or ends
    // others.
    for (uint64_t id : ids)
        if (TweenRecord* r = find(id); r && !r->done && !r->life->alive)
            stop(static_cast<size_t>(r - records_.data()));
}

void TweenSystem::stop(size_t index) {
    TweenRecord& r = records_[index];
    r.done = true;
    anyDone_ = true;
    // Dropping the callback here is what keeps onComplete from running for killed tweens.
    r.onComplete = nullptr;
    // Copied: completing may resume routines at once (outside a frame) that start tweens and move records_.
    Signal s = r.signal;
    s.complete(false);
}

// The record is marked done before anything external runs, so a nested kill or complete skips it.
// The signal and callback are taken out first, because both may start tweens and move the records.
// Awaiters are completed before the callback is called.
void TweenSystem::finish(size_t index) {
    TweenRecord& r = records_[index];
    r.done = true;
    anyDone_ = true;
    Signal s = r.signal;
    auto fn = std::move(r.onComplete);
    r.onComplete = nullptr;
    s.complete(true);
    if (fn) detail::runTweenCallback(fn);
}

int TweenSystem::playingCount() const {
    // Tweens of dead targets that have not been stopped yet are left out of the count.
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [](const TweenRecord& r) { return !r.done && r.life->alive; }));
}

int TweenSystem::playingCount(const GameObject* target, tween::Channel channel) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const TweenRecord& r) {
        return !r.done && r.life->alive && r.object == target && matches(r.channel, channel);
    }));
}

void TweenSystem::kill(const GameObject* target, tween::Channel channel) {
    if (!target) return;
    // The size is read once, so tweens started by routines that this kill resumes are not killed
    // too.
    for (size_t i = 0, n = records_.size(); i < n; ++i) {
        const TweenRecord& r = records_[i];
        if (!r.done && r.object == target && matches(r.channel, channel)) stop(i);
    }
}

void TweenSystem::complete(const GameObject* target, tween::Channel channel) {
    if (!target) return;
    for (size_t i = 0, n = records_.size(); i < n; ++i) {
        TweenRecord& r = records_[i];
        if (r.done || r.object != target || !matches(r.channel, channel)) continue;
        // A dead target cannot be written to, so its tween ends with false instead of completing.
        if (!r.life->alive) {
            stop(i);
            continue;
        }
        apply(r, 1, true);
        finish(i);
    }
}

// Binary search by id. With ids 4, 7 and 9, looking for 8 lands on 9 and gives nullptr. The
// pointer holds until records_ next grows or is erased from.
TweenRecord* TweenSystem::find(uint64_t id) {
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const TweenRecord& r, uint64_t key) { return r.id < key; });
    return it != records_.end() && it->id == id ? &*it : nullptr;
}

void TweenSystem::kill(uint64_t id) {
    if (TweenRecord* r = find(id); r && !r->done) stop(static_cast<size_t>(r - records_.data()));
}

void TweenSystem::setEase(uint64_t id, Ease ease) {
    // Takes effect at the next step. A 0 s tween needs no rewrite, since its end does not depend
    // on the ease.
    if (TweenRecord* r = find(id)) r->ease = ease;
}

void TweenSystem::setLocal(uint64_t id) {
    TweenRecord* r = find(id);
    // A repeated call changes nothing, so an instant tween is not reset and applied a second time.
    if (!r || r->local) return;
    r->local = true;
    resolve(*r);
    // A running tween picks up the new ends at its next step, but an instant one has already
    // written its end and gets no further step.
    if (r->instant) reapplyInstant(*r);
}

void TweenSystem::setRelative(uint64_t id) {
    TweenRecord* r = find(id);
    // Tweens created relative, such as those from moveBy, return here.
    if (!r || r->relative) return;
    r->relative = true;
    resolve(*r);
    if (r->instant) reapplyInstant(*r);
}

void TweenSystem::setOnComplete(uint64_t id, std::function<void()> fn) {
    // Finished records are skipped because nothing would call the callback any more;
    // Tween::onComplete handles that case itself.
    if (TweenRecord* r = find(id); r && !r->done) r->onComplete = std::move(fn);
}

} // namespace engine
