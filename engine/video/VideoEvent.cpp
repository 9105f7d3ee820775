/*
 * Keeps listeners in the order added and calls them by id, so that a handler may change the list
 * while a call is running. Ids count up from 1 and are not reused, which leaves 0 free to mean
 * that nothing was added.
 */
#include "engine/video/VideoEvent.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

VideoListenerId VideoEvent::add(std::function<void()> listener, const Component* owner) {
    if (!listener) return 0;
    // The life token is held instead of the component, so it can still be read after the owner is
    // gone.
    listeners_.push_back({++lastId_, std::move(listener), owner ? owner->lifeToken() : nullptr});
    return lastId_;
}

bool VideoEvent::remove(VideoListenerId id) {
    auto it =
        std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
}

void VideoEvent::invoke() {
    std::vector<VideoListenerId> ids;
    ids.reserve(listeners_.size());
    for (const auto& l : listeners_)
        ids.push_back(l.id);
    // With ids 1, 2 and 3, if listener 1 removes 2 and adds 4, only 3 still runs in this call.
    for (VideoListenerId id : ids) {
        auto it =
            std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.id == id; });
        if (it == listeners_.end()) continue;
        if (it->owner && !it->owner->alive) {
            listeners_.erase(it);
            continue;
        }
        // A copy: the listener may remove itself (or clear the list) while it runs.
        auto fn = it->fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::error(std::string("video event listener threw: ") + e.what());
        } catch (...) {
            Log::error("video event listener threw");
        }
    }
}

} // namespace engine
