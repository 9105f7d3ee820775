/*
 * Turns queued pointer and key events into per-frame state and component hooks. The calls that
 * queue events change nothing until inputStep, which applies them in order, then sends at most one
 * drag and then hover. A press belongs either to an interceptor, remembered by id in captured_, or
 * to a world object held in pressed_, and drag and release follow whichever was set. World targets
 * are found through the main camera and the physics hit test.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Dispatch.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"

namespace engine {

void InputSystem::press(Vec2 screen) {
    queue_.push_back({Kind::Press, screen, false});
}
void InputSystem::moveTo(Vec2 screen) {
    queue_.push_back({Kind::Move, screen, false});
}
void InputSystem::release(Vec2 screen) {
    queue_.push_back({Kind::Release, screen, false});
}
void InputSystem::setKeyHeld(bool held) {
    queue_.push_back({Kind::Key, {}, held});
}

Vec3 InputSystem::worldPosition() const {
    const Camera* cam = Camera::main(world_);
    return cam ? cam->screenToWorld(position_) : Vec3{position_.x, position_.y, 0};
}

uint64_t InputSystem::addInterceptor(Component* owner, PointerInterceptor fn) {
    // Ids start at 1, which leaves 0 to mean no interceptor in captured_ and offer. hasOwner tells
    // a hook registered without an owner from one whose owner has since been destroyed.
    interceptors_.push_back({++nextInterceptor_, Ref<Component>(owner), owner != nullptr, std::move(fn)});
    return nextInterceptor_;
}

void InputSystem::removeInterceptor(uint64_t id) {
    std::erase_if(interceptors_, [&](const Interceptor& i) { return i.id == id; });
}

void InputSystem::removeInterceptors(const Component* owner) {
    std::erase_if(interceptors_, [&](const Interceptor& i) { return i.hasOwner && i.owner.raw() == owner; });
}

GameObject* InputSystem::pressedObject() const {
    GameObject* o = pressed_.get();
    return detail::canReceive(o) ? o : nullptr;
}

Collider* InputSystem::hitTest(Vec3 worldPoint) const {
    return world_.system<PhysicsSystem>().hitTest(worldPoint.xy());
}

PointerEvent InputSystem::makeEvent(const Camera* camera, Vec2 screen) const {
    if (!camera) return {screen, {screen.x, screen.y, 0}, screen};
    return {screen, camera->screenToWorld(screen), camera->rayOrigin(screen)};
}

uint64_t InputSystem::offer(PointerPhase phase, Vec2 screen, uint64_t only) {
    std::erase_if(interceptors_, [](const Interceptor& i) { return i.hasOwner && !i.owner; });
    // A snapshot, newest first: hooks may add or remove interceptors.
    std::vector<Interceptor> list(interceptors_.rbegin(), interceptors_.rend());
    for (auto& i : list) {
        if (only && i.id != only) continue;
        // Checked again for each entry, because a hook called earlier in this loop may have
        // destroyed or disabled the owner.
        if (i.hasOwner && (!i.owner || !i.owner->isActiveAndEnabled())) continue;
        bool taken = false;
        try {
            taken = i.fn(phase, screen);
        } catch (...) {
            // A hook that throws counts as not taking the event, so the next one is asked.
            Log::error("pointer interceptor threw");
        }
        if (taken) return i.id;
    }
    return 0;
}

bool InputSystem::pressedStillValid() {
    // Clearing the reference makes the loss permanent: reactivating the object later does not
    // resume the press.
    if (pressed_ && !detail::canReceive(pressed_.get())) pressed_ = {};
    return static_cast<bool>(pressed_);
}

void InputSystem::beginPress() {
    pressed_ = {};
    captured_ = offer(PointerPhase::Down, position_);
    if (captured_) return;
    const Camera* cam = Camera::main(world_);
    if (!cam) {
        if (!warnedNoCamera_) Log::warning("No active camera: the pointer reaches only the UI");
        warnedNoCamera_ = true;
        return;
    }
    const PointerEvent ev = makeEvent(cam, position_);
    Collider* hit = world_.system<PhysicsSystem>().hitTest(ev.world.xy());
    if (!hit) return;
    // Set before the hooks run, so that pressedObject() already answers inside onPointerDown.
    pressed_ = hit->gameObject();
    detail::sendToComponents(hit->gameObject(), "onPointerDown", [&](Component& c) { c.onPointerDown(ev); });
}

void InputSystem::endPress() {
    if (captured_) {
        const uint64_t id = captured_;
        captured_ = 0;
        offer(PointerPhase::Up, position_, id);
        return;
    }
    if (!pressedStillValid()) return;
    GameObject* obj = pressed_.get();
    // Cleared first, so pressedObject() is already null while onPointerUp runs.
    pressed_ = {};
    const PointerEvent ev = makeEvent(Camera::main(world_), position_);
    detail::sendToComponents(obj, "onPointerUp", [&](Component& c) { c.onPointerUp(ev); });
}

void InputSystem::drag() {
    if (captured_) {
        offer(PointerPhase::Drag, position_, captured_);
        return;
    }
    if (!pressedStillValid()) return;
    const PointerEvent ev = makeEvent(Camera::main(world_), position_);
    detail::sendToComponents(pressed_.get(), "onPointerDrag", [&](Component& c) { c.onPointerDrag(ev); });
}

void InputSystem::hover() {
    if (!hasPosition_) return;
    if (offer(PointerPhase::Over, position_) != 0) return;
    const Camera* cam = Camera::main(world_);
    if (!cam) return;
    const PointerEvent ev = makeEvent(cam, position_);
    Collider* hit = world_.system<PhysicsSystem>().hitTest(ev.world.xy());
    if (!hit) return;
    detail::sendToComponents(hit->gameObject(), "onPointerOver", [&](Component& c) { c.onPointerOver(ev); });
}

void InputSystem::inputStep() {
    pressedThisFrame_ = releasedThisFrame_ = false;
    // A press whose object was deactivated or destroyed since the last frame gets no drag or release.
    pressedStillValid();
    // Events queued by a hook during this loop land in the emptied queue_ and wait for the next
    // step; clear() is there because a moved-from vector has no specified contents.
    auto events = std::move(queue_);
    queue_.clear();
    for (const auto& e : events) {
        if (e.kind == Kind::Key) {
            keyHeld_ = e.key;
            continue;
        }
        position_ = e.screen;
        hasPosition_ = true;
        // A press while held, or a release while not held, still updates the position above but
        // starts or ends nothing.
        if (e.kind == Kind::Press && !held_) {
            held_ = true;
            pressedThisFrame_ = true;
            pressFrame_ = world_.frameCount();
            beginPress();
        } else if (e.kind == Kind::Release && held_) {
            held_ = false;
            releasedThisFrame_ = true;
            endPress();
        }
    }
    // Several moves in one frame give one drag, at the last position. A press made in this frame
    // has pressFrame_ equal to frameCount(), so its first drag comes a frame later.
    if (held_ && pressFrame_ < world_.frameCount()) drag();
    hover();
}

} // namespace engine
