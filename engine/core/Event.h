// Multicast events and per-frame callback lists.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

// A multicast notification; a listener bound to an owner is dropped once the owner is destroyed.
// Copies start with no listeners (a copied component does not inherit subscriptions); a listener removed
// during a call is not called; a throwing listener is logged and the others still run.
template <class... Args> class Event {
public:
    using Id = int;
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    // Add a listener; returns an id for remove().
    Id add(std::function<void(Args...)> fn, Component* owner = nullptr) {
        listeners_.push_back({++lastId_, std::move(fn), Ref<Component>(owner), owner != nullptr});
        return lastId_;
    }
    // Remove a listener by id (unknown ids are ignored).
    void remove(Id id) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.id == id; });
    }
    // Remove every listener bound to `owner`.
    void removeOwner(const Component* owner) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.hasOwner && l.owner.raw() == owner; });
    }
    // Remove every listener.
    void clear() { listeners_.clear(); }
    // Call every live listener once, in the order added; changes during the call apply to the next one.
    void invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return l.hasOwner && !l.owner; });
        std::vector<Id> ids;
        for (auto& l : listeners_)
            ids.push_back(l.id);
        for (Id id : ids) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                   [&](const Listener& l) { return l.id == id; });
            if (it == listeners_.end() || (it->hasOwner && !it->owner)) continue;
            auto fn = it->fn;
            try {
                fn(args...);
            } catch (...) {
                Log::error("event listener threw");
            }
        }
    }
    // Number of live listeners.
    int count() const {
        int n = 0;
        for (auto& l : listeners_)
            n += !l.hasOwner || l.owner;
        return n;
    }

private:
    struct Listener {
        Id id;
        std::function<void(Args...)> fn;
        Ref<Component> owner;
        bool hasOwner;
    };
    std::vector<Listener> listeners_;
    Id lastId_ = 0;
};

// Ordered callables the owner calls once per frame; add, remove, replace or clear while it runs take effect
// from the next call.
class FrameEvent {
public:
    using Id = int;
    // Append a callable; returns its id.
    Id add(std::function<void()> fn) {
        items_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    // Remove one callable.
    void remove(Id id) {
        std::erase_if(items_, [&](const Item& i) { return i.id == id; });
    }
    // Replace everything by one callable.
    Id replace(std::function<void()> fn) {
        items_.clear();
        return add(std::move(fn));
    }
    // Remove every callable.
    void clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    // Call each callable of this moment once, in order.
    void invoke() {
        auto snapshot = items_;
        for (auto& i : snapshot)
            i.fn();
    }

private:
    struct Item {
        Id id;
        std::function<void()> fn;
    };
    std::vector<Item> items_;
    Id lastId_ = 0;
};

} // namespace engine
