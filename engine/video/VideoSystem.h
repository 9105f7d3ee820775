// The world's video: the link table and the clock that moves players and fires their events.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/video/VideoDecoding.h"
#include "engine/video/VideoLinkTable.h"

namespace engine {

class StreamingVideoPlayer;
class LocalVideoPlayer;

// Get it with world.system<VideoSystem>(). Players advance in the routine phase, before due routines:
// ready, finished and time-out events fire there, at the first frame at or after their time. A player
// acted on during that step (by a listener) moves on from the next frame.
class VideoSystem final : public System {
public:
    explicit VideoSystem(World& world);
    ~VideoSystem() override;

    // The world this system belongs to.
    World& world() const { return world_; }
    // How links behave on this machine.
    VideoLinkTable& links() { return links_; }
    const VideoLinkTable& links() const { return links_; }
    // The decoder players open links with (none by default: links behave as the table says).
    const std::shared_ptr<VideoBackend>& backend() const { return backend_; }
    void setBackend(std::shared_ptr<VideoBackend> backend) { backend_ = std::move(backend); }
    // Streaming players in use, in order of first use (for the renderer).
    const std::vector<StreamingVideoPlayer*>& streamingPlayers() const { return streams_; }
    // Local players in use, in order of first use (for the renderer).
    const std::vector<LocalVideoPlayer*>& localPlayers() const { return locals_; }

    void asyncStep() override;
    void objectRemoved(GameObject& root) override;

private:
    friend class StreamingVideoPlayer;
    friend class LocalVideoPlayer;
    // Stamp of a command given now: players skip the step they were commanded in.
    uint64_t commandMark() const { return inStep_ ? step_ : 0; }
    bool isThisStep(uint64_t mark) const { return mark != 0 && mark == step_; }
    // Join a player of either kind to its world's video system on first use; nullptr outside a world.
    template <class Player> static VideoSystem* join(Player& player, VideoSystem*& system) {
        if (system) return system;
        World* w = player.world();
        if (!w || !player.isAlive()) return nullptr;
        system = &w->system<VideoSystem>();
        system->add(player);
        return system;
    }
    // The stamp of a command given now through `system` (0 outside a world).
    static uint64_t markOf(const VideoSystem* system) { return system ? system->commandMark() : 0; }
    // The world time a player reads (0 outside a world).
    static double timeOf(const Component& player) {
        World* w = player.world();
        return w ? w->time() : 0.0;
    }
    void add(StreamingVideoPlayer& p);
    void add(LocalVideoPlayer& p);
    void forget(StreamingVideoPlayer& p);
    void forget(LocalVideoPlayer& p);

    World& world_;
    VideoLinkTable links_;
    std::shared_ptr<VideoBackend> backend_;
    std::vector<StreamingVideoPlayer*> streams_;
    std::vector<LocalVideoPlayer*> locals_;
    uint64_t step_ = 0;
    bool inStep_ = false;
};

} // namespace engine
