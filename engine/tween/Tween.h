// Tweens: timed moves, jumps, rotations, scales, shakes, punches and colour fades of scene objects.
//
// Every operation reads its start value when called and returns a handle. Each tween phase writes
// start + (end - start) * ease(elapsed / duration), elapsed counted from the creation frame's time; the last
// write is the exact end value, and awaiting routines resume in that frame. Duration 0 applies the end at
// once. All tweens run, in start order, so on one property the newest writes last; nothing is replaced
// implicitly (kill a target's tweens for that). Tweens run on inactive objects; when the target is destroyed
// its tweens stop silently: no onComplete, awaiters get false. Modifiers chained on a 0 s tween re-apply its
// end, so `move(o, p, 0).local()` lands on the local point.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenSystem;

// A handle to one tween; a default or stale handle is a harmless no-op.
class Tween {
public:
    Tween() = default;

    // Use another ease (the default is kDefaultEase).
    Tween& ease(Ease e);
    // Work in the parent's space instead of world space (moves, jumps, rotations).
    Tween& local();
    // Read the end as an offset from the start value (fixed when the tween was created).
    Tween& relative();
    // Call `fn` when the tween completes (not when killed); at once if it has already completed.
    Tween& onComplete(std::function<void()> fn);
    // Whether the tween is still running.
    bool isPlaying() const { return signal_ && !signal_.isDone(); }
    // Stop the tween where it is; awaiters get false.
    void kill() const;
    // Completes with true when the tween finishes, false when it is killed or its target is destroyed.
    const Signal& signal() const { return signal_; }
    // Await the tween: true when it completed, false when it was killed.
    Signal::Awaiter operator co_await() const { return signal_.operator co_await(); }

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, std::shared_ptr<LifeToken> systemLife, uint64_t id, Signal signal)
        : system_(system), systemLife_(std::move(systemLife)), id_(id), signal_(std::move(signal)) {}
    TweenSystem* system() const { return systemLife_ && systemLife_->alive ? system_ : nullptr; }

    TweenSystem* system_ = nullptr;
    std::shared_ptr<LifeToken> systemLife_;
    uint64_t id_ = 0;
    Signal signal_;
};

namespace detail {
Tween tweenRotateTo(GameObject* target, Quat end, float duration);
} // namespace detail

namespace tween {

// The property a tween drives, for killing or completing some of an object's tweens.
enum class Channel { All, Position, Rotation, Scale, Color };

// The object a transform tween acts on: an object, its transform or one of its components.
struct Target {
    GameObject* object = nullptr;
    Target(GameObject* o) : object(o) {}
    Target(Transform& t) : object(&t.gameObject()) {}
    Target(Component* c) : object(c ? c->gameObject() : nullptr) {}
    Target(const Ref<GameObject>& r) : object(r.get()) {}
};

// Move to a point (world space; .local() for the parent's space).
Tween move(Target target, Vec3 end, float duration);
// Move one axis to a value, leaving the other axes free.
Tween moveX(Target target, float x, float duration);
Tween moveY(Target target, float y, float duration);
Tween moveZ(Target target, float z, float duration);
// Move by an offset from the current position (same as move(...).relative()).
Tween moveBy(Target target, Vec3 delta, float duration);
// Jump to a point: `jumps` arcs (below 1 counts as 1) reaching `height` above the straight line on y
// (0 moves straight, negative sags).
Tween jump(Target target, Vec3 end, float height, int jumps, float duration);
// Rotate to Euler angles in degrees the shortest way.
Tween rotate(Target target, Vec3 euler, float duration);
// Rotate to a rotation (another object's, say) the shortest way. A template so that a braced {x, y, z}
// always means Euler angles.
template <std::same_as<Quat> Q> Tween rotate(Target target, Q end, float duration) {
    return engine::detail::tweenRotateTo(target.object, end, duration);
}
// Rotate through the Euler angles from the current ones to `euler`, whole turns included (-360 is a full
// turn).
Tween rotateFull(Target target, Vec3 euler, float duration);
// Rotate through `degrees` added to the current Euler angles (same as rotateFull(...).relative()).
Tween rotateBy(Target target, Vec3 degrees, float duration);
// Scale uniformly to `s` on all three axes.
Tween scale(Target target, float s, float duration);
// Scale to a local scale (z may be 0).
Tween scale(Target target, Vec3 end, float duration);
// Scale one axis, leaving the others free.
Tween scaleX(Target target, float x, float duration);
Tween scaleY(Target target, float y, float duration);
// Shake the scale in the x-y plane, ending at the start scale: offsets up to `strength`, `vibrato` direction
// changes per second, the directions alternating and each turned by up to `randomness` degrees at random
// (Random::shared()), shrinking to nothing by the end when `fadeOut`.
Tween shakeScale(Target target, float duration, float strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
// Punch the scale by `punch` and swing back to the start scale: `vibrato` decaying half swings, those past
// the start scaled by `elasticity` (0..1).
Tween punchScale(Target target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Fade the colour of `target` (owned by the component `owner`, whose life bounds the tween) to `end`.
Tween color(Component* owner, ColorTarget* target, Color end, float duration);
// Fade only the alpha of `target` (owned by `owner`) to `alpha`.
Tween fade(Component* owner, ColorTarget* target, float alpha, float duration);
// Fade a colour component (sprite, image, text, skeleton) to a colour.
template <class T>
requires(std::derived_from<T, Component>&& std::derived_from<T, ColorTarget>) Tween
    color(T* target, Color end, float duration) {
    return color(static_cast<Component*>(target), static_cast<ColorTarget*>(target), end, duration);
}
// Fade a colour component's alpha.
template <class T>
requires(std::derived_from<T, Component>&& std::derived_from<T, ColorTarget>) Tween
    fade(T* target, float alpha, float duration) {
    return fade(static_cast<Component*>(target), static_cast<ColorTarget*>(target), alpha, duration);
}

// Stop a tween; same as handle.kill().
inline void kill(const Tween& handle) {
    handle.kill();
}
// Stop the object's tweens (all, or those of one channel; colour tweens of its components count as its own).
void kill(Target target, Channel channel = Channel::All);
// Jump the object's tweens to their end values now; they complete as if their time had run out.
void complete(Target target, Channel channel = Channel::All);

} // namespace tween
} // namespace engine
