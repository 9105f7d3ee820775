/*
 * Turns a player's state and times into the texts and progress shown on a video panel.
 * makePlaceholder() picks the caption's form by state and uses the other two functions for its
 * words and clock times.
 */
#include "engine/video/VideoState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::string clockText(double seconds) {
    // The small addition keeps a sum of frames such as 9.9999999 from reading 0:09 instead of
    // 0:10. Minutes are not split into hours, so 3600 s reads 60:00.
    auto whole =
        static_cast<long long>(std::isfinite(seconds) && seconds > 0 ? std::floor(seconds + 1e-6) : 0);
    std::string secs = std::to_string(whole % 60);
    return std::to_string(whole / 60) + ":" + (secs.size() < 2 ? "0" + secs : secs);
}
} // namespace

std::string_view stateText(VideoState state) {
    switch (state) {
    case VideoState::Idle:
        return "idle";
    case VideoState::Preparing:
        return "loading";
    case VideoState::Ready:
        return "ready";
    case VideoState::Playing:
        return "playing";
    case VideoState::Paused:
        return "paused";
    case VideoState::Finished:
        return "finished";
    case VideoState::TimedOut:
        return "unavailable";
    }
    // Reached only by a value outside the enumeration.
    return "idle";
}

VideoPlaceholder makePlaceholder(std::string title, VideoState state, double time, double length) {
    VideoPlaceholder p;
    p.title = std::move(title);
    p.state = state;
    p.time = time;
    p.length = length;
    // A length of 0, as before loading, gives 0 and avoids the division.
    p.progress = length > 0 ? std::clamp(time / length, 0.0, 1.0) : 0.0;
    switch (state) {
    case VideoState::Idle:
        p.caption = p.title;
        break;
    case VideoState::Preparing:
    case VideoState::TimedOut:
        p.caption = p.title + " (" + std::string(stateText(state)) + ")";
        break;
    default:
        p.caption = p.title + " " + clockText(time) + " / " + clockText(length);
        if (state == VideoState::Paused) p.caption += " (paused)";
        break;
    }
    return p;
}

} // namespace engine
