// A set of teacher-video players and the count of their ready reports.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/video/LocalVideoPlayer.h"
#include "engine/video/StreamingVideoPlayer.h"
#include "framework/video/GameVideoLinks.h"

namespace kibo {

// Three streaming players (tutorial, intro, end) and the local player that shows the tutorial stream and,
// after it, the teacher's idle clip. The set carries what its players hold: each player keeps the link it
// last preloaded and whether it is ready.
struct VideoPlayerSet {
    engine::Ref<engine::LocalVideoPlayer> tutPlayer;
    engine::Ref<engine::StreamingVideoPlayer> YTPTut;
    engine::Ref<engine::StreamingVideoPlayer> YTPOP;
    engine::Ref<engine::StreamingVideoPlayer> YTPED;

    // The streaming player of a role (null when missing).
    engine::StreamingVideoPlayer* player(VideoRole role) const;
    // Stop the three streams.
    void stopAll() const;
};

// Makes a set's players hold a record's links and counts each player's ready report once: a player that
// already holds its link counts at once (or keeps loading), another one preloads it. Only the players asked
// for count, each once, so late events of an earlier preload are not counted. A link that gives up (no ready
// within the player's time-out) counts as ready and is marked skipped.
class PreloadCount {
public:
    PreloadCount() = default;
    // Copies (of a copied component) start with nothing counted and no listeners.
    PreloadCount(const PreloadCount&) {}
    PreloadCount& operator=(const PreloadCount&) = delete;
    ~PreloadCount() { stop(); }

    // Start on `set` with `links`, preloading in `order`; `onAllReady` runs once when the last pending
    // player reports (never inside this call). Returns whether everything is ready already.
    bool begin(const VideoPlayerSet& set, const GameVideoLinks& links, const std::array<VideoRole, 3>& order,
               const engine::Component* owner, std::function<void()> onAllReady);
    // Stop listening (counts stay as they are).
    void stop();
    // Links being waited for or counted.
    int needed() const { return needed_; }
    // Ready reports counted (skipped links included).
    int counted() const { return counted_; }
    // Whether every link is counted.
    bool allReady() const { return counted_ == needed_; }
    // Whether a role's link gave up before it was ready.
    bool skipped(VideoRole role) const { return slots_[static_cast<int>(role)].skipped; }
    // Whether any preload was asked of a player (false when the set held everything already).
    bool preloaded() const { return preloaded_; }

private:
    struct Slot {
        engine::Ref<engine::StreamingVideoPlayer> player;
        engine::VideoListenerId readyId = 0;
        engine::VideoListenerId timedOutId = 0;
        bool pending = false;
        bool skipped = false;
    };
    void report(VideoRole role, bool skipped);

    std::array<Slot, kVideoRoleCount> slots_;
    int needed_ = 0;
    int counted_ = 0;
    bool preloaded_ = false;
    std::function<void()> onAllReady_;
};

} // namespace kibo
