// A component that plays clips from its object: one main clip, looped or not, and any number of one-shots.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays on the world clock: a clip is busy for its length from the frame it was started in, unless it
// loops. Sources on inactive objects do not play, and a source stops when its object is deactivated or
// destroyed. Copies carry the settings (clip, loop, volume, mute), never what is playing.
class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // The main clip (null: nothing to play).
    const AudioClipPtr& clip() const { return clip_; }
    // Set the main clip; setting a different clip stops the main clip if it is playing or paused.
    void setClip(AudioClipPtr clip);
    // Whether the main clip loops.
    bool isLooping() const { return loop_; }
    // Loop the main clip or not; switched off while playing, it ends with the cycle in progress.
    void setLoop(bool loop);
    // Volume 0..1.
    float volume() const { return volume_; }
    // Set the volume, clamped to 0..1; applies to what is playing.
    void setVolume(float volume);
    // Whether the source is muted (it plays, silently).
    bool isMuted() const { return muted_; }
    // Mute or unmute; applies to what is playing.
    void setMute(bool muted);

    // Play the main clip from its beginning (restarting it when it plays); a null clip plays nothing.
    void play();
    // Stop the main clip and every one-shot.
    void stop();
    // Hold the main clip and the one-shots where they are.
    void pause();
    // Continue what pause() held.
    void resume();
    // Whether the main clip or a one-shot is sounding (held sounds are not).
    bool isPlaying() const;
    // Whether pause() holds the source.
    bool isPaused() const { return run_.paused; }
    // Seconds into the main clip (within the cycle when looping); 0 when it is not playing or paused.
    double time() const;
    // Play `clip` once at this source's volume times `volumeScale`, beside the main clip.
    void playOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    void onDisable() override;

    // Record the end of sounds that have played out (the audio system calls this every frame).
    void settle();

private:
    friend class AudioSystem;
    struct Voice {
        AudioClipPtr clip;
        VoiceId id = 0;
        double anchor = 0; // world time at which the clip's beginning played
        double heldAt = 0; // position while held
        float scale = 1;
        bool held = false;
        bool oneShot = false;
    };
    // What is playing now: not copied with the component.
    struct Playback {
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) = delete;
        std::optional<Voice> main;
        std::vector<Voice> shots;
        AudioSystem* system = nullptr;
        VoiceId id = 0;
        bool paused = false;
    };

    AudioSystem* attach();
    double now() const;
    double position(const Voice& v) const;
    bool hasEnded(const Voice& v) const;
    bool canPlay(const char* what) const;
    float outputVolume(const Voice& v) const;
    void record(AudioEventKind kind, const Voice* v);
    void stopVoices(bool record);

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool muted_ = false;
    Playback run_;
};

} // namespace engine
