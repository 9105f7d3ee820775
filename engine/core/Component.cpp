/*
 * Implements how a component reaches its object and world, is switched on and off, and hosts
 * routines. setEnabled records the flag first, then calls onEnable or onDisable only for an awoken
 * component on an active object that is not dying. Routines are started through the World, so a
 * component without one gets an empty handle.
 */
#include "engine/core/Component.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

// Needs an attached component; world() also copes with a detached one.
Transform& Component::transform() const {
    return gameObject_->transform();
}

World* Component::world() const {
    return gameObject_ ? gameObject_->world() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !gameObject_->isDying();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    touchScene();
    World* w = world();
    if (!w || !awoken_ || !gameObject_->activeInHierarchy() || gameObject_->isDying()) return;
    try {
        if (enabled && !live_) {
            // Changed before the hook runs, so a nested setEnabled sees the new state. If the hook
            // throws, the exception is logged and the change stays.
            live_ = true;
            w->startsPending_ = true;
            onEnable();
        } else if (!enabled && live_) {
            live_ = false;
            onDisable();
        }
    } catch (const std::exception& e) {
        Log::error(std::string(enabled ? "onEnable" : "onDisable") + " of " + gameObject_->name() +
                   " threw: " + e.what());
    } catch (...) {
        Log::error("onEnable/onDisable threw");
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    World* w = world();
    if (!w) {
        Log::error("startRoutine on an object outside the world");
        return {};
    }
    return w->startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) {
    handle.stop();
}

void Component::stopAllRoutines() {
    if (World* w = world()) w->stopRoutinesOf(*this, nullptr);
}

} // namespace engine
