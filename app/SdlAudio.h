// Sound out through SDL2_mixer and the microphone through SDL audio capture.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Microphone.h"

namespace app {

// Plays the engine's voices on mixer channels: file clips are loaded once by path and kept; in-memory
// clips (recordings) are converted at each play and freed when their channel ends. Main thread only.
class MixerBackend final : public engine::AudioBackend {
public:
    // Open the audio device; null (with the reason logged) when there is none.
    static std::shared_ptr<MixerBackend> open(std::filesystem::path contentDir);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    void play(engine::VoiceId voice, const engine::AudioClipPtr& clip, float volume, bool loop) override;
    void stop(engine::VoiceId voice) override;
    void pause(engine::VoiceId voice) override;
    void resume(engine::VoiceId voice) override;
    void setVolume(engine::VoiceId voice, float volume) override;
    void setLoop(engine::VoiceId voice, bool loop) override;
    // Forget voices whose channel has finished (call once a frame).
    void pump();

private:
    struct Voice {
        int channel = -1;
        Mix_Chunk* owned = nullptr; // freed with the voice (in-memory clips)
        uint32_t started = 0;       // SDL ticks at play
        uint32_t pausedAt = 0;
        uint32_t pausedFor = 0;
        bool paused = false;
        bool loop = false;
        uint32_t lengthMs = 0;
    };
    explicit MixerBackend(std::filesystem::path contentDir);
    Mix_Chunk* chunkOf(const engine::AudioClip& clip, bool& owned);
    int freeChannel();
    Voice* find(engine::VoiceId voice);
    void release(engine::VoiceId voice, bool halt);
    uint32_t lengthMs(const Mix_Chunk* chunk) const;

    std::filesystem::path contentDir_;
    std::unordered_map<std::string, Mix_Chunk*> files_; // null: the file could not be read (reported once)
    std::map<engine::VoiceId, Voice> voices_;
    std::vector<engine::VoiceId> channelVoice_; // which voice each channel plays (0: none)
    int frequency_ = 0;
    int bytesPerFrame_ = 4;
};

// Records from SDL capture devices into clips. Opened only where a capture device exists.
class SdlMicrophone final : public engine::Microphone {
public:
    SdlMicrophone() = default;
    ~SdlMicrophone() override;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    // Whether the machine has at least one capture device.
    static bool available();

    std::vector<std::string> devices() const override;
    engine::AudioClipPtr start(std::string_view device, bool loop, int lengthSeconds, int frequency) override;
    int position(std::string_view device) const override;
    bool isRecording(std::string_view device) const override;
    void end(std::string_view device) override;
    void pump() override;

private:
    struct Recording {
        SDL_AudioDeviceID id = 0;
        std::shared_ptr<engine::AudioClip> clip;
        bool loop = false;
        int64_t written = 0;
    };
    std::string resolve(std::string_view device) const;
    void close(Recording& r);

    std::map<std::string, Recording, std::less<>> recordings_;
};

} // namespace app
