/*
 * Keeps a particle effect's state as a flag and a start time read against the world clock, so no
 * per-frame update is needed here. play() stamps the time and appends a record; isPlaying(),
 * elapsed() and the draw item are worked out from that stamp when asked. The enable and disable
 * hooks drive play() and stop().
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The same slack the clock's waits allow, so an effect ends in the frame a wait of its duration resumes.
constexpr double kEndTolerance = 1e-6;

} // namespace

ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : Cloneable(other), duration_(other.duration_), lifetime_(other.lifetime_), looping_(other.looping_),
      playOnEnable_(other.playOnEnable_) {}

double ParticleEffect::now() const {
    return world() ? world()->time() : 0;
}

void ParticleEffect::play() {
    playing_ = true;
    startTime_ = now();
    plays_.push_back({startTime_, gameObject() ? transform().position() : Vec3{}});
}

void ParticleEffect::stop() {
    playing_ = false;
}

bool ParticleEffect::isPlaying() const {
    if (!playing_) return false;
    if (looping_) return true;
    // With duration 0.5 and lifetime 0, an effect started at 1 plays at 1.4 and has ended at 1.5,
    // even if rounding leaves the clock a hair short.
    return now() - startTime_ < static_cast<double>(duration_) + lifetime_ - kEndTolerance;
}

float ParticleEffect::elapsed() const {
    return isPlaying() ? static_cast<float>(now() - startTime_) : 0;
}

void ParticleEffect::onEnable() {
    if (playOnEnable_) play();
}

void ParticleEffect::onDisable() {
    stop();
}

void ParticleEffect::appendDrawItems(std::vector<DrawItem>& out) const {
    if (!isPlaying()) return;
    DrawItem item = makeDrawItem(*this, DrawKind::Particles);
    item.playing = true;
    item.elapsed = elapsed();
    item.size = {1, 1};
    out.push_back(std::move(item));
}

} // namespace engine
