/*
 * Turns the public tween calls into TweenRecords and hands them to the TweenSystem of the target's
 * world, which captures the start values and returns a handle. Helpers fill in the parts shared by
 * moves, scales, rotations and colour fades, and all of them end in start(), where missing or
 * dying targets are refused. The handle's modifiers go back to the system by tween id, and do
 * nothing once the system's life token is dead.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using detail::TweenKind;
using detail::TweenRecord;

// Handle

Tween& Tween::ease(Ease e) {
    if (TweenSystem* s = system()) s->setEase(id_, e);
    return *this;
}

Tween& Tween::local() {
    if (TweenSystem* s = system()) s->setLocal(id_);
    return *this;
}

Tween& Tween::relative() {
    if (TweenSystem* s = system()) s->setRelative(id_);
    return *this;
}

// A finished tween runs `fn` here, since setOnComplete ignores finished records. A killed tween
// has a false result, so `fn` is dropped. While the tween runs, a second call replaces the first
// callback, and an empty `fn` leaves the stored one in place.
Tween& Tween::onComplete(std::function<void()> fn) {
    if (!fn) return *this;
    if (signal_.isDone()) {
        if (signal_.result()) detail::runTweenCallback(fn);
    } else if (TweenSystem* s = system()) {
        s->setOnComplete(id_, std::move(fn));
    }
    return *this;
}

void Tween::kill() const {
    if (TweenSystem* s = system()) s->kill(id_);
}

namespace tween {

namespace {

// The tween system of the target's world, or nullptr when there is nothing to tween.
TweenSystem* systemOf(GameObject* obj, const char* op) {
    if (!obj) {
        Log::warning(std::string("tween ") + op + " on a missing object");
        return nullptr;
    }
    // An object being destroyed or outside a world is an ordinary situation, so it is refused
    // without a warning.
    if (obj->isDying() || !obj->world()) return nullptr;
    return &obj->world()->system<TweenSystem>();
}

// TweenSystem::add dereferences the object, so the checks in systemOf have to come first. A
// refused tween gives a default handle, on which chained modifiers do nothing.
Tween start(TweenRecord r, const char* op) {
    TweenSystem* s = systemOf(r.object, op);
    return s ? s->add(std::move(r)) : Tween{};
}

TweenRecord record(Target target, TweenKind kind, Channel channel, float duration) {
    TweenRecord r;
    r.kind = kind;
    r.channel = channel;
    r.object = target.object;
    r.duration = duration;
    return r;
}

// Components of `value` outside the `axes` mask are never written, so single-axis callers pass 0
// for them.
Tween moveAxes(Target target, uint8_t axes, Vec3 value, float duration, bool relative, const char* op) {
    TweenRecord r = record(target, TweenKind::Move, Channel::Position, duration);
    r.axes = axes;
    r.value = value;
    r.relative = relative;
    return start(std::move(r), op);
}

Tween scaleAxes(Target target, uint8_t axes, Vec3 value, float duration, const char* op) {
    TweenRecord r = record(target, TweenKind::Scale, Channel::Scale, duration);
    r.axes = axes;
    r.value = value;
    return start(std::move(r), op);
}

Tween rotation(Target target, TweenKind kind, Vec3 euler, float duration, bool relative, const char* op) {
    TweenRecord r = record(target, kind, Channel::Rotation, duration);
    r.value = euler;
    r.relative = relative;
    return start(std::move(r), op);
}

Tween colorTween(Component* owner, ColorTarget* target, TweenKind kind, Color end, float duration,
                 const char* op) {
    if (!owner || !target) {
        Log::warning(std::string("tween ") + op + " on a missing component");
        return {};
    }
    // Checked before the owner's game object is asked for. A dead component is refused quietly,
    // like a dying object.
    if (!owner->isAlive()) return {};
    TweenRecord r = record(owner->gameObject(), kind, Channel::Color, duration);
    // With an owner set, the tween's life follows the component's token, so it stops when the
    // component goes even if the object stays.
    r.owner = owner;
    r.colorTarget = target;
    r.endColor = end;
    return start(std::move(r), op);
}

} // namespace

Tween move(Target target, Vec3 end, float duration) {
    return moveAxes(target, engine::detail::kAllAxes, end, duration, false, "move");
}
Tween moveX(Target target, float x, float duration) {
    return moveAxes(target, engine::detail::kAxisX, {x, 0, 0}, duration, false, "moveX");
}
Tween moveY(Target target, float y, float duration) {
    return moveAxes(target, engine::detail::kAxisY, {0, y, 0}, duration, false, "moveY");
}
Tween moveZ(Target target, float z, float duration) {
    return moveAxes(target, engine::detail::kAxisZ, {0, 0, z}, duration, false, "moveZ");
}
Tween moveBy(Target target, Vec3 delta, float duration) {
    return moveAxes(target, engine::detail::kAllAxes, delta, duration, true, "moveBy");
}

Tween jump(Target target, Vec3 end, float height, int jumps, float duration) {
    TweenRecord r = record(target, TweenKind::Jump, Channel::Position, duration);
    r.value = end;
    r.height = height;
    // The count multiplies progress in the arc formula, so 0 would flatten the jump into a
    // straight line.
    r.count = std::max(jumps, 1);
    return start(std::move(r), "jump");
}

Tween rotate(Target target, Vec3 euler, float duration) {
    return rotation(target, TweenKind::Rotate, euler, duration, false, "rotate");
}

// Interpolates the angles themselves and so keeps whole turns. Going from 10 to 370 degrees passes
// 190 halfway, whereas rotate() would see the same orientation at both ends and not turn.
Tween rotateFull(Target target, Vec3 euler, float duration) {
    return rotation(target, TweenKind::RotateEuler, euler, duration, false, "rotateFull");
}
Tween rotateBy(Target target, Vec3 degrees, float duration) {
    return rotation(target, TweenKind::RotateEuler, degrees, duration, true, "rotateBy");
}

Tween scale(Target target, float s, float duration) {
    return scaleAxes(target, engine::detail::kAllAxes, {s, s, s}, duration, "scale");
}
Tween scale(Target target, Vec3 end, float duration) {
    return scaleAxes(target, engine::detail::kAllAxes, end, duration, "scale");
}
Tween scaleX(Target target, float x, float duration) {
    return scaleAxes(target, engine::detail::kAxisX, {x, 0, 0}, duration, "scaleX");
}
Tween scaleY(Target target, float y, float duration) {
    return scaleAxes(target, engine::detail::kAxisY, {0, y, 0}, duration, "scaleY");
}

Tween shakeScale(Target target, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    TweenRecord r = record(target, TweenKind::ShakeScale, Channel::Scale, duration);
    r.axes = engine::detail::kAxisX | engine::detail::kAxisY;
    r.strength = strength;
    // The number of segments between shake points, for example 10 per second over 0.5 s gives 5.
    // The first and last points are the start scale, so at least 2 segments are needed for one
    // displaced point between them; with 1 the shake would not move.
    r.count = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
    r.randomness = clampf(randomness, 0, 180);
    r.fadeOut = fadeOut;
    // These conditions mirror the refusals in systemOf and have to change together with them.
    if (target.object && target.object->world() && !target.object->isDying()) {
        // Drawn only for tweens that run, so a refused tween leaves the shared sequence alone.
        Rng& rng = Random::shared();
        r.angle = rng.rangeFloat(0, 360);
        r.seed = rng.next();
    }
    return start(std::move(r), "shakeScale");
}

Tween punchScale(Target target, Vec3 punch, float duration, int vibrato, float elasticity) {
    TweenRecord r = record(target, TweenKind::PunchScale, Channel::Scale, duration);
    r.value = punch;
    r.count = std::max(vibrato, 1);
    // At 0 the swings past the start are flattened away, and at 1 they keep their full size.
    r.elasticity = clampf(elasticity, 0, 1);
    return start(std::move(r), "punchScale");
}

Tween color(Component* owner, ColorTarget* target, Color end, float duration) {
    return colorTween(owner, target, TweenKind::Color, end, duration, "color");
}

Tween fade(Component* owner, ColorTarget* target, float alpha, float duration) {
    // An alpha tween reads just the alpha of its end colour, so the zero RGB values never reach
    // the target.
    return colorTween(owner, target, TweenKind::Alpha, Color{0, 0, 0, alpha}, duration, "fade");
}

// Uses findSystem, which can come back null; then there are no tweens to stop. Dying objects are
// not excluded, so their tweens can still be killed.
void kill(Target target, Channel channel) {
    if (target.object && target.object->world())
        if (auto* s = target.object->world()->findSystem<TweenSystem>()) s->kill(target.object, channel);
}

void complete(Target target, Channel channel) {
    if (target.object && target.object->world())
        if (auto* s = target.object->world()->findSystem<TweenSystem>()) s->complete(target.object, channel);
}

} // namespace tween

Tween detail::tweenRotateTo(GameObject* target, Quat end, float duration) {
    TweenRecord r;
    r.kind = TweenKind::Rotate;
    r.channel = tween::Channel::Rotation;
    r.object = target;
    r.duration = duration;
    // Makes the system take the end from `rotValue` instead of reading `value` as Euler angles.
    r.endIsQuat = true;
    r.rotValue = end.normalized();
    return tween::start(std::move(r), "rotate");
}

} // namespace engine
