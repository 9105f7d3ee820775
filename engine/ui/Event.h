// Listener lists of the UI widgets (click, value changed, end edit).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine::ui {

// Identifies one added listener, for removal.
using ListenerId = std::uint64_t;

// An ordered list of listeners called with the event's arguments. Copying a widget (instantiate) does not
// copy its listeners: they capture the original's context, so the copy's owner wires its own.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // Add a listener; returns its id for remove().
    ListenerId add(Listener fn) {
        ListenerId id = ++lastId_;
        entries_.push_back({id, std::move(fn)});
        return id;
    }
    // Remove one listener; false when the id is unknown.
    bool remove(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->id == id) {
                entries_.erase(it);
                return true;
            }
        return false;
    }
    // Remove every listener.
    void removeAll() { entries_.clear(); }
    // Number of listeners.
    int count() const { return static_cast<int>(entries_.size()); }

    // Call every listener in the order added. Listeners added or removed meanwhile take effect next time;
    // a listener that throws is logged and the rest still run.
    void invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!e.fn) continue;
            try {
                e.fn(args...);
            } catch (const std::exception& ex) {
                Log::error(std::string("UI listener threw: ") + ex.what());
            } catch (...) {
                Log::error("UI listener threw");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
};

} // namespace engine::ui
