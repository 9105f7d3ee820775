// States of the video players and what a front-end shows in place of the picture.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where a video player stands.
enum class VideoState {
    Idle,      // nothing loaded, or stopped before it was ready
    Preparing, // a link is being preloaded
    Ready,     // loaded and at its start (or stopped): play starts at once
    Playing,
    Paused,
    Finished, // played to its end (a clip that does not loop)
    TimedOut, // the link did not become ready within the player's time-out: treat the video as skipped
};

// Lower-case word for a state ("idle", "loading", "ready", "playing", "paused", "finished", "unavailable").
std::string_view stateText(VideoState state);

// What the desktop draws on a video panel, since no picture is decoded: a title and the progress.
struct VideoPlaceholder {
    std::string title; // the link's title (or the link), or the clip's name
    VideoState state = VideoState::Idle;
    double time = 0;     // seconds played
    double length = 0;   // seconds, 0 while unknown
    double progress = 0; // time / length in 0..1
    std::string caption; // one line for the panel: "Title 0:03 / 0:10", "Title (loading)"
};

// A placeholder with its progress and caption filled in.
VideoPlaceholder makePlaceholder(std::string title, VideoState state, double time, double length);

} // namespace engine
