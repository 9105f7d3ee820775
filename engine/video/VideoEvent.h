// A list of listeners a video player calls when something happens (ready, finished, timed out).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Identifies an added listener, for removing it.
using VideoListenerId = uint64_t;

// Listeners run in the order added. One removed, or whose owner is gone, is not called again, even from
// within the call in progress; one added during a call runs from the next call on. Copies (instantiated
// templates) start with no listeners: listeners bind the running program, not the authored tree.
class VideoEvent {
public:
    VideoEvent() = default;
    VideoEvent(const VideoEvent&) {}
    VideoEvent& operator=(const VideoEvent&) = delete;

    // Add a listener; with an `owner` it is dropped once the owner is destroyed. Returns its id.
    VideoListenerId add(std::function<void()> listener, const Component* owner = nullptr);
    // Remove one listener; false when it was not there.
    bool remove(VideoListenerId id);
    // Remove every listener.
    void clear() { listeners_.clear(); }
    // Number of listeners (owners already gone count until the next call).
    int count() const { return static_cast<int>(listeners_.size()); }
    // Call every listener (a throwing listener is logged and the others still run).
    void invoke();

private:
    struct Listener {
        VideoListenerId id = 0;
        std::function<void()> fn;
        std::shared_ptr<LifeToken> owner; // null: no owner
    };
    std::vector<Listener> listeners_;
    VideoListenerId lastId_ = 0;
};

} // namespace engine
