// The primary pointer and the keyboard flag, and how pointer events reach UI and world colliders.
//
// The platform (or a test) queues press / moveTo / release in screen pixels (origin lower left, see
// engine/render/Camera.h); the queue is applied in order at the start of the input phase, so the state
// below is the same for the whole frame. The mouse is one finger; there is no multi-touch.
//
// Routing, in each input phase:
// 1. UI first: a press is offered to the interceptors (newest first; one whose owner is disabled or inactive
//    is skipped); the first that returns true consumes it and alone gets that press's Drag frames and its Up
//    (while its owner stays enabled and active); the world sees none of that press.
// 2. Otherwise the press goes to the front-most active collider under the point (PhysicsSystem::hitTest):
//    onPointerDown on its object's components. That is a tap; the engine does not tell taps from drags.
// 3. While held, from the frame after the press, onPointerDrag reaches the pressed object every frame,
//    wherever the pointer is.
// 4. The release reaches the pressed object once (onPointerUp), even off it or after its collider was
//    switched off; not when the object was destroyed or deactivated since the press.
// 5. Hover: after the above, every frame the pointer has a position, Over is offered to the interceptors;
//    unless one returns true, onPointerOver reaches the front-most collider's object, held or not.
// Pointer hooks go to every enabled component of the object. The world point of an event is on the
// camera plane (z = camera z).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

class Camera;
class Collider;

// What an interceptor is asked about.
enum class PointerPhase {
    Down, // a press: return true to consume it
    Drag, // a frame while the consumed press is held
    Up,   // the end of the consumed press
    Over, // each frame the pointer has a position: return true when it lies over blocking UI
};

// A UI hook over the pointer; returns true when the UI takes the event (only Down and Over answers count).
using PointerInterceptor = std::function<bool(PointerPhase phase, Vec2 screen)>;

// The world's pointer and keyboard state; get it with world.system<InputSystem>().
class InputSystem : public System {
public:
    explicit InputSystem(World& world) : world_(world) {}

    // Queue a press at a screen point (ignored while already held: it only moves the pointer).
    void press(Vec2 screen);
    // Queue a pointer move.
    void moveTo(Vec2 screen);
    // Queue the end of the press at a screen point (ignored when not held).
    void release(Vec2 screen);
    // Queue whether any key is held.
    void setKeyHeld(bool held);

    // Whether the pointer is down.
    bool held() const { return held_; }
    // Whether a press began in this frame.
    bool pressedThisFrame() const { return pressedThisFrame_; }
    // Whether a press ended in this frame.
    bool releasedThisFrame() const { return releasedThisFrame_; }
    // The pointer's last screen position (0, 0 before any event).
    Vec2 screenPosition() const { return position_; }
    // Whether any key is held.
    bool anyKeyHeld() const { return keyHeld_; }
    // The pointer on the main camera's plane, or the screen point itself without a camera.
    Vec3 worldPosition() const;

    // Register a UI hook; it lives until removed or its owner (may be null) is destroyed. Returns its id.
    uint64_t addInterceptor(Component* owner, PointerInterceptor fn);
    // Remove one hook by id.
    void removeInterceptor(uint64_t id);
    // Remove every hook of an owner.
    void removeInterceptors(const Component* owner);

    // The object holding the current press, or nullptr (none, UI, or it was destroyed or deactivated).
    GameObject* pressedObject() const;
    // The front-most active collider at a world point (z ignored), or nullptr.
    Collider* hitTest(Vec3 worldPoint) const;

    void inputStep() override;

private:
    enum class Kind { Press, Move, Release, Key };
    struct Queued {
        Kind kind;
        Vec2 screen;
        bool key;
    };
    struct Interceptor {
        uint64_t id;
        Ref<Component> owner;
        bool hasOwner;
        PointerInterceptor fn;
    };

    PointerEvent makeEvent(const Camera* camera, Vec2 screen) const;
    // Ask the interceptors (only `only` when given); the id of the one that took the event, or 0.
    uint64_t offer(PointerPhase phase, Vec2 screen, uint64_t only = 0);
    void beginPress();
    void endPress();
    void drag();
    void hover();
    bool pressedStillValid();

    World& world_;
    std::vector<Queued> queue_;
    std::vector<Interceptor> interceptors_;
    uint64_t nextInterceptor_ = 0;
    bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    bool keyHeld_ = false, hasPosition_ = false, warnedNoCamera_ = false;
    Vec2 position_{};
    uint64_t pressFrame_ = 0;
    uint64_t captured_ = 0; // interceptor holding the press
    Ref<GameObject> pressed_;
};

} // namespace engine
