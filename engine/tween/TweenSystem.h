// The tween phase of the frame loop: holds every tween and advances them in start order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {

enum class TweenKind : uint8_t {
    Move,
    Jump,
    Rotate,
    RotateEuler,
    Scale,
    ShakeScale,
    PunchScale,
    Color,
    Alpha
};

// Bits of TweenRecord::axes.
constexpr uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;

// One tween: target, timing and the values of its kind. Start values are read by TweenSystem::add.
struct TweenRecord {
    TweenKind kind = TweenKind::Move;
    tween::Channel channel = tween::Channel::Position;
    Ease ease = kDefaultEase;
    uint8_t axes = kAllAxes; // axes written; the others are left to whoever else moves them
    bool local = false;
    bool relative = false;
    bool endIsQuat = false; // Rotate: `rotValue` is the end instead of the Euler `value`
    double duration = 0;
    GameObject* object = nullptr;
    Component* owner = nullptr; // colour tweens: the component whose life bounds the tween
    ColorTarget* colorTarget = nullptr;
    Vec3 value;    // end point, Euler end, scale, offset or punch, as given
    Quat rotValue; // Rotate with endIsQuat
    Color endColor;
    float height = 0;     // Jump
    int count = 1;        // Jump: arcs; ShakeScale: segments; PunchScale: half swings
    float strength = 0;   // ShakeScale
    float randomness = 0; // ShakeScale, degrees
    float angle = 0;      // ShakeScale: first direction, degrees
    float elasticity = 1; // PunchScale
    bool fadeOut = false; // ShakeScale
    uint64_t seed = 0;    // ShakeScale

    // Filled by TweenSystem.
    uint64_t id = 0;
    double startTime = 0;
    bool done = false;
    bool instant = false; // duration 0: applied and completed when created
    std::shared_ptr<LifeToken> life;
    Vec3 startVec[2]; // world, local: position, Euler angles or scale at creation
    Quat startRot[2]; // world, local rotation at creation
    Color startColor;
    Vec3 from, to; // resolved for the space and the relative flag
    Quat qFrom, qTo;
    std::function<void()> onComplete;
    Signal signal;
};

// Run a tween callback; an exception is logged, never passed on.
void runTweenCallback(const std::function<void()>& fn);

} // namespace detail

// Runs every tween of a world in its tween phase (see engine/tween/Tween.h for the rules).
class TweenSystem : public System {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    void tweenStep() override;
    void objectRemoved(GameObject& root) override;

    // Number of running tweens.
    int playingCount() const;
    // Number of running tweens of one object (and channel).
    int playingCount(const GameObject* target, tween::Channel channel = tween::Channel::All) const;
    // Stop the object's tweens of a channel; awaiters get false.
    void kill(const GameObject* target, tween::Channel channel = tween::Channel::All);
    // Write the end values of the object's tweens of a channel now and complete them.
    void complete(const GameObject* target, tween::Channel channel = tween::Channel::All);

    // Internal: start a tween described by `record` (the tween operations call this).
    Tween add(detail::TweenRecord record);
    // Internal: the handle operations.
    void kill(uint64_t id);
    void setEase(uint64_t id, Ease ease);
    void setLocal(uint64_t id);
    void setRelative(uint64_t id);
    void setOnComplete(uint64_t id, std::function<void()> fn);

private:
    detail::TweenRecord* find(uint64_t id);
    void captureStart(detail::TweenRecord& r) const;
    void resolve(detail::TweenRecord& r) const;
    void apply(detail::TweenRecord& r, float e, bool last) const;
    void reapplyInstant(detail::TweenRecord& r) const;
    void stop(size_t index);
    void index(const detail::TweenRecord& r);
    void finish(size_t index);

    World& world_;
    std::shared_ptr<LifeToken> life_;
    std::vector<detail::TweenRecord> records_; // in start order (ids ascending); finished ones erased lazily
    bool anyDone_ = false;
    // Tween ids by the object whose life bounds them (the owner's object for colour tweens), so destroying
    // an object looks only at its own tweens.
    std::unordered_map<const GameObject*, std::vector<uint64_t>> byObject_;
    uint64_t nextId_ = 1;
};

} // namespace engine
