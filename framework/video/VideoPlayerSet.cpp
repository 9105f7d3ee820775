/*
 * Finds players by role and counts how many of a record's videos have settled, meaning ready or
 * given up. A count begins by sorting each link into settled, already loading or still to be
 * loaded, and listens to the players of the last two. Their reports then raise the count until the
 * owner's callback runs. Stopping detaches the listeners but leaves the players loading, so
 * another count can pick them up.
 */
#include "framework/video/VideoPlayerSet.h"

#include "engine/core/Log.h"

namespace kibo {

engine::StreamingVideoPlayer* VideoPlayerSet::player(VideoRole role) const {
    switch (role) {
    case VideoRole::Intro:
        return YTPOP.get();
    case VideoRole::Tutorial:
        return YTPTut.get();
    case VideoRole::End:
        return YTPED.get();
    }
    return nullptr;
}

void VideoPlayerSet::stopAll() const {
    for (auto* p : {YTPTut.get(), YTPOP.get(), YTPED.get()})
        if (p) p->stop();
}

bool PreloadCount::begin(const VideoPlayerSet& set, const GameVideoLinks& links,
                         const std::array<VideoRole, 3>& order, const engine::Component* owner,
                         std::function<void()> onAllReady) {
    // Must precede the clearing of the slots, which hold the ids needed to remove the old
    // listeners.
    stop();
    slots_ = {};
    needed_ = counted_ = 0;
    preloaded_ = false;
    onAllReady_ = std::move(onAllReady);
    for (VideoRole role : order) {
        const std::string& link = links.of(role);
        engine::StreamingVideoPlayer* p = set.player(role);
        if (link.empty()) continue;
        ++needed_;
        Slot& slot = slots_[static_cast<int>(role)];
        if (!p) { // a set without this player cannot show the video
            slot.skipped = true;
            ++counted_;
            continue;
        }
        slot.player = p;
        const bool held = p->link() == link;
        if (held && p->isReady()) {
            ++counted_;
            continue;
        }
        if (held && p->isTimedOut()) {
            engine::Log::warning(std::string("video ") + link + " gave up before; skipped");
            slot.skipped = true;
            ++counted_;
            continue;
        }
        // Set before preload() is called, so a report that arrives during that call is counted.
        slot.pending = true;
        slot.readyId = p->ready.add([this, role] { report(role, false); }, owner);
        slot.timedOutId = p->timedOut.add([this, role] { report(role, true); }, owner);
        // A player already preparing this link is only listened to; calling preload again would
        // throw away the time it has spent.
        if (!held || p->state() != engine::VideoState::Preparing) {
            p->preload(link);
            preloaded_ = true;
        }
    }
    return allReady();
}

void PreloadCount::stop() {
    for (Slot& slot : slots_) {
        if (engine::StreamingVideoPlayer* p = slot.player.get()) {
            if (slot.readyId) p->ready.remove(slot.readyId);
            if (slot.timedOutId) p->timedOut.remove(slot.timedOutId);
        }
        slot.readyId = slot.timedOutId = 0;
        slot.pending = false;
    }
    onAllReady_ = nullptr;
}

void PreloadCount::report(VideoRole role, bool skipped) {
    Slot& slot = slots_[static_cast<int>(role)];
    // A slot counts once, so a second report for the same role is ignored.
    if (!slot.pending) return;
    slot.pending = false;
    slot.skipped = skipped;
    if (skipped)
        engine::Log::warning(std::string("the ") + roleName(role) +
                             " video was not ready in time; it is skipped");
    // Skipped videos count too, or one dead link would block the start for good.
    ++counted_;
    if (allReady() && onAllReady_) {
        // Called through a copy because the callback may call stop(), which clears onAllReady_
        // while it is running.
        auto done = onAllReady_;
        done();
    }
}

} // namespace kibo
