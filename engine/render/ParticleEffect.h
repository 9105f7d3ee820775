// Particle effects: played and stopped by games; headless they keep time and record where they played.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

// A particle effect. It plays for `duration` seconds (for ever when looping) plus the last particles'
// lifetime, on the world clock. play() restarts a playing effect.
class ParticleEffect : public Cloneable<ParticleEffect, Renderer> {
public:
    // One play: when and where (the object's world position at that moment).
    struct PlayRecord {
        double time = 0;
        Vec3 position;
    };

    ParticleEffect() = default;
    // Copies the authored settings; a copy has not played yet.
    ParticleEffect(const ParticleEffect& other);

    // Start (or restart) the effect now.
    void play();
    // Stop at once; nothing stays on screen.
    void stop();
    // Whether the effect shows particles now.
    bool isPlaying() const;
    // Seconds since the last play while playing; 0 otherwise.
    float elapsed() const;

    // Emission time in seconds.
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    // How long the last emitted particles live after emission ends.
    float particleLifetime() const { return lifetime_; }
    void setParticleLifetime(float seconds) { lifetime_ = seconds; }
    bool isLooping() const { return looping_; }
    void setLooping(bool loop) { looping_ = loop; }
    // Whether the effect plays each time it becomes enabled and active (the default).
    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool on) { playOnEnable_ = on; }

    // Every play so far, oldest first.
    const std::vector<PlayRecord>& plays() const { return plays_; }

    void onEnable() override;
    void onDisable() override;
    void appendDrawItems(std::vector<DrawItem>& out) const override;

private:
    double now() const;

    float duration_ = 1;
    float lifetime_ = 0;
    bool looping_ = false;
    bool playOnEnable_ = true;
    bool playing_ = false;
    double startTime_ = 0;
    std::vector<PlayRecord> plays_;
};

} // namespace engine
