// Where sources' sounds go: the desktop program plays them, headless runs drop them.
#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound being played: a source's main clip keeps its source's voice id across restarts (a play on a
// sounding voice replaces it); each one-shot gets a fresh id.
using VoiceId = uint64_t;

// Output of the audio system. Calls come from the main thread; timing stays with the engine clock, so a
// back-end only makes sound and never reports back.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Start `clip` (never null) on `voice` from its beginning at `volume` (0..1; 0 when muted).
    virtual void play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) = 0;
    // Silence `voice` for good.
    virtual void stop(VoiceId voice) = 0;
    // Hold `voice` where it is.
    virtual void pause(VoiceId voice) = 0;
    // Continue a held voice.
    virtual void resume(VoiceId voice) = 0;
    // Change the volume of a sounding or held voice.
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // Switch looping of a sounding or held voice (off: it ends at the end of the cycle in progress).
    virtual void setLoop(VoiceId, bool) {}
};

// The back-end of headless runs: every call does nothing.
class NullAudioBackend final : public AudioBackend {
public:
    void play(VoiceId, const AudioClipPtr&, float, bool) override {}
    void stop(VoiceId) override {}
    void pause(VoiceId) override {}
    void resume(VoiceId) override {}
    void setVolume(VoiceId, float) override {}
};

} // namespace engine
