/*
 * Plays sounds by arithmetic on the world clock, without asking the back-end how far they are.
 * Each voice stores the world time at which its clip began, and position, end and looping are
 * worked out from that. The first accepted play attaches the source to the audio system, which
 * supplies voice ids, the back-end that makes the sound and the recorder that logs events. play(),
 * stop() and pause() call settle() first, so a sound that has run out is recorded as ended before
 * anything else happens to it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Same tolerance as routine waits, so a clip started with a wait of its length ends in the wait's frame.
constexpr double kEndTolerance = 1e-6;

// NaN fails the comparison, so it becomes 0 just like a negative volume.
float clampVolume(float v) {
    return v >= 0.0f ? std::min(v, 1.0f) : 0.0f;
}
} // namespace

// A source that never attached has no voices to silence. The back-end is told first, and the
// source leaves the system last.
AudioSource::~AudioSource() {
    if (!run_.system) return;
    AudioBackend& out = run_.system->backend();
    if (run_.main) out.stop(run_.main->id);
    for (auto& v : run_.shots)
        out.stop(v.id);
    run_.system->forget(*this);
}

// Joins the audio system on first use and takes the voice id that the main clip keeps from then
// on. Gives null while the source has no world.
AudioSystem* AudioSource::attach() {
    if (run_.system) return run_.system;
    World* w = world();
    if (!w) return nullptr;
    run_.system = &w->system<AudioSystem>();
    run_.id = run_.system->newVoiceId();
    run_.system->add(*this);
    return run_.system;
}

double AudioSource::now() const {
    World* w = world();
    return w ? w->time() : 0.0;
}

// A clip anchored at 2 s is 3 s in when the clock reads 5 s; a held voice stays at its stored
// position.
double AudioSource::position(const Voice& v) const {
    return v.held ? v.heldAt : now() - v.anchor;
}

bool AudioSource::hasEnded(const Voice& v) const {
    double len = clipLength(v.clip);
    // Comes before the held and looping checks, so a clip without length counts as ended even when
    // looped.
    if (len <= 0) return true;
    if (v.held || (!v.oneShot && loop_)) return false;
    return position(v) >= len - kEndTolerance;
}

bool AudioSource::canPlay(const char* what) const {
    if (!world()) return false;
    if (isActiveAndEnabled()) return true;
    Log::warning(std::string(what) + " ignored: the audio source on " + gameObject()->name() +
                 " is inactive");
    return false;
}

float AudioSource::outputVolume(const Voice& v) const {
    return muted_ ? 0.0f : clampVolume(volume_ * v.scale);
}

// With no voice given, as when only one-shots are stopped or paused, the event takes the name of
// the set clip.
void AudioSource::record(AudioEventKind kind, const Voice* v) {
    if (!run_.system) return;
    AudioEvent e;
    e.kind = kind;
    e.time = now();
    e.source = gameObject() ? gameObject()->name() : std::string();
    e.clip = std::string(v ? clipName(v->clip) : clipName(clip_));
    e.volume = clampVolume(volume_ * (v ? v->scale : 1.0f));
    e.muted = muted_;
    e.loop = v && !v->oneShot && loop_;
    e.oneShot = v && v->oneShot;
    run_.system->recorder().add(std::move(e));
}

void AudioSource::settle() {
    if (run_.main && hasEnded(*run_.main)) {
        // Recorded before the reset, because the pointer refers to the voice stored in run_.
        record(AudioEventKind::End, &*run_.main);
        run_.main.reset();
    }
    for (size_t i = 0; i < run_.shots.size();) {
        if (hasEnded(run_.shots[i])) {
            record(AudioEventKind::End, &run_.shots[i]);
            // The next one-shot moves into slot i, so i must not advance here.
            run_.shots.erase(run_.shots.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Once the last voice is gone there is nothing to hold, so the pause lapses.
    if (!run_.main && run_.shots.empty()) run_.paused = false;
}

void AudioSource::setClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    settle();
    if (run_.main) {
        record(AudioEventKind::Stop, &*run_.main);
        run_.system->backend().stop(run_.main->id);
        run_.main.reset();
    }
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    settle();
    if (run_.main && loop_ && !loop) {
        // Keep the position within the cycle, so the clip ends where that cycle ends.
        double len = clipLength(run_.main->clip);
        // A 3 s clip started at 0 and unlooped at 7 s is 1 s into its cycle: the anchor moves to
        // 6, so it ends at 9. settle() has already dropped a clip of zero length, so len is above
        // 0 for fmod.
        Voice& v = *run_.main;
        if (v.held)
            v.heldAt = std::fmod(v.heldAt, len);
        else
            v.anchor = now() - std::fmod(now() - v.anchor, len);
    }
    loop_ = loop;
    if (run_.main) run_.system->backend().setLoop(run_.main->id, loop);
}

void AudioSource::setVolume(float volume) {
    volume = clampVolume(volume);
    if (volume == volume_) return;
    volume_ = volume;
    if (!run_.system) return;
    if (run_.main) run_.system->backend().setVolume(run_.main->id, outputVolume(*run_.main));
    for (auto& v : run_.shots)
        run_.system->backend().setVolume(v.id, outputVolume(v));
}

void AudioSource::setMute(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    if (!run_.system) return;
    if (run_.main) run_.system->backend().setVolume(run_.main->id, outputVolume(*run_.main));
    for (auto& v : run_.shots)
        run_.system->backend().setVolume(v.id, outputVolume(v));
}

void AudioSource::play() {
    if (!canPlay("play") || !attach()) return;
    settle();
    AudioBackend& out = run_.system->backend();
    if (run_.paused) {
        for (auto& v : run_.shots) {
            v.anchor = now() - v.heldAt;
            v.held = false;
            out.resume(v.id);
        }
        run_.paused = false;
    }
    if (!clip_) {
        if (run_.main) out.stop(run_.main->id);
        run_.main.reset();
        return;
    }
    Voice v;
    v.clip = clip_;
    v.id = run_.id;
    v.anchor = now();
    // Replaces a main voice that is still sounding, under the same id and without a Stop event.
    run_.main = v;
    out.play(v.id, v.clip, outputVolume(v), loop_);
    record(AudioEventKind::Play, &v);
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || !canPlay("playOneShot") || !attach()) return;
    settle();
    Voice v;
    v.clip = std::move(clip);
    v.id = run_.system->newVoiceId();
    v.anchor = now();
    // Only the lower end is limited here: a scale of 1.5 at volume 0.5 gives 0.75, and
    // outputVolume() clamps the product.
    v.scale = volumeScale >= 0.0f ? volumeScale : 0.0f;
    v.oneShot = true;
    run_.shots.push_back(v);
    run_.system->backend().play(v.id, v.clip, outputVolume(v), false);
    record(AudioEventKind::Play, &v);
}

// Writes a single Stop for the whole source, however many voices it ends. When settling leaves no
// voice, it returns early, so a repeated stop adds no event.
void AudioSource::stopVoices(bool recordStop) {
    settle();
    if (!run_.main && run_.shots.empty()) return;
    if (recordStop) record(AudioEventKind::Stop, run_.main ? &*run_.main : nullptr);
    AudioBackend& out = run_.system->backend();
    if (run_.main) out.stop(run_.main->id);
    for (auto& v : run_.shots)
        out.stop(v.id);
    run_.main.reset();
    run_.shots.clear();
    run_.paused = false;
}

void AudioSource::stop() {
    stopVoices(true);
}

void AudioSource::pause() {
    settle();
    if (run_.paused || (!run_.main && run_.shots.empty())) return;
    AudioBackend& out = run_.system->backend();
    auto hold = [&](Voice& v) {
        // Freezes the position; resume() subtracts it from the clock to get the new anchor.
        v.heldAt = now() - v.anchor;
        v.held = true;
        out.pause(v.id);
    };
    if (run_.main) hold(*run_.main);
    for (auto& v : run_.shots)
        hold(v);
    run_.paused = true;
    record(AudioEventKind::Pause, run_.main ? &*run_.main : nullptr);
}

void AudioSource::resume() {
    if (!run_.paused) return;
    AudioBackend& out = run_.system->backend();
    auto release = [&](Voice& v) {
        // A one-shot started during the pause is not held; a new anchor would send it back to its
        // beginning.
        if (!v.held) return;
        v.anchor = now() - v.heldAt;
        v.held = false;
        out.resume(v.id);
    };
    if (run_.main) release(*run_.main);
    for (auto& v : run_.shots)
        release(v);
    run_.paused = false;
    record(AudioEventKind::Resume, run_.main ? &*run_.main : nullptr);
}

bool AudioSource::isPlaying() const {
    if (run_.main && !run_.main->held && !hasEnded(*run_.main)) return true;
    return std::any_of(run_.shots.begin(), run_.shots.end(),
                       [&](const Voice& v) { return !v.held && !hasEnded(v); });
}

double AudioSource::time() const {
    // The end check also keeps a zero length away from fmod below.
    if (!run_.main || hasEnded(*run_.main)) return 0.0;
    double len = clipLength(run_.main->clip);
    double pos = std::max(0.0, position(*run_.main));
    return loop_ ? std::fmod(pos, len) : std::min(pos, len);
}

void AudioSource::onDisable() {
    stop();
}

} // namespace engine
