// The world's audio: the output back-end, the recorder of what played, the microphone, and the clock
// that ends sounds which have played out.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;
class Microphone;

// Get it with world.system<AudioSystem>(). Headless it plays into the null back-end and records every
// play; the desktop program installs its own back-end and microphone.
class AudioSystem final : public System {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // The world this system belongs to.
    World& world() const { return world_; }
    // Install where sounds go (null: the null back-end). Sounds already playing are not moved.
    void setBackend(std::shared_ptr<AudioBackend> backend);
    // Where sounds go.
    AudioBackend& backend() const { return *backend_; }
    // What has played so far.
    AudioRecorder& recorder() { return recorder_; }
    const AudioRecorder& recorder() const { return recorder_; }
    // Install the capture service (null: a machine without a microphone).
    void setMicrophone(std::shared_ptr<Microphone> microphone);
    // The capture service.
    Microphone& microphone() const { return *microphone_; }
    // Every source that has played and still exists, in order of first play.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    // A voice id not used before in this world.
    VoiceId newVoiceId() { return ++lastVoice_; }

    void asyncStep() override;
    void objectRemoved(GameObject& root) override;

private:
    friend class AudioSource;
    void add(AudioSource& source);
    void forget(AudioSource& source);

    World& world_;
    std::shared_ptr<AudioBackend> backend_;
    std::shared_ptr<Microphone> microphone_;
    AudioRecorder recorder_;
    std::vector<AudioSource*> sources_;
    VoiceId lastVoice_ = 0;
};

} // namespace engine
