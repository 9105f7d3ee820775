/*
 * Keeps the event log as a queue: new events join at the back and, past the limit, the oldest
 * leave from the front, while the queries scan what remains.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>

namespace engine {

std::vector<AudioEvent> AudioRecorder::plays() const {
    std::vector<AudioEvent> out;
    for (const auto& e : events_)
        if (e.kind == AudioEventKind::Play) out.push_back(e);
    return out;
}

std::vector<std::string> AudioRecorder::playedClips() const {
    std::vector<std::string> out;
    for (const auto& e : events_)
        if (e.kind == AudioEventKind::Play) out.push_back(e.clip);
    return out;
}

int AudioRecorder::countPlays(std::string_view clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == AudioEventKind::Play && e.clip == clip;
    }));
}

void AudioRecorder::setLimit(size_t limit) {
    // A limit of 0 becomes 1.
    limit_ = std::max<size_t>(limit, 1);
    while (events_.size() > limit_)
        events_.pop_front();
}

void AudioRecorder::add(AudioEvent event) {
    if (!enabled_) return;
    events_.push_back(std::move(event));
    // One removal is enough: setLimit() trims at once, so the log is at most one over here.
    if (events_.size() > limit_) events_.pop_front();
}

} // namespace engine
