// Microphone capture behind a service, with a machine without a device and a clocked fake for tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class World;

// Longest recording buffer accepted, in seconds.
inline constexpr int kMaxRecordingSeconds = 3600;
// Highest recording frequency accepted, in Hz.
inline constexpr int kMaxRecordingFrequency = 192000;

// Records mono audio from a capture device into a clip of fixed length. Used from the main thread.
class Microphone {
public:
    virtual ~Microphone() = default;
    // Names of the capture devices, the default one first.
    virtual std::vector<std::string> devices() const = 0;
    // Start recording on `device` (empty: the default) into a new clip of `lengthSeconds` at `frequency` Hz.
    // With `loop` the recording wraps round the clip and runs until end(); without, it ends when the clip
    // is full. Starting a device that records restarts it into a new clip. Null when the device does not
    // exist or the length (1..3600 s) or frequency (1..192000 Hz) is out of range.
    virtual AudioClipPtr start(std::string_view device, bool loop, int lengthSeconds, int frequency) = 0;
    // Frame of the clip the recording will write next (so the frames written, until it wraps); 0 when the
    // device does not record.
    virtual int position(std::string_view device) const = 0;
    // Whether the device records.
    virtual bool isRecording(std::string_view device) const = 0;
    // Stop recording on the device; its clip keeps what was recorded.
    virtual void end(std::string_view device) = 0;
    // Move captured samples into the clips; the audio system calls it every frame.
    virtual void pump() {}
};

// A machine without a capture device: nothing to list, nothing starts.
class NoMicrophone final : public Microphone {
public:
    std::vector<std::string> devices() const override { return {}; }
    AudioClipPtr start(std::string_view device, bool loop, int lengthSeconds, int frequency) override;
    int position(std::string_view) const override { return 0; }
    bool isRecording(std::string_view) const override { return false; }
    void end(std::string_view) override {}
};

// Settings of the fake microphone.
struct FakeMicrophoneOptions {
    // What the fake hears.
    enum class Fill { Silence, Tone };
    std::vector<std::string> devices = {"Fake microphone"};
    Fill fill = Fill::Tone;
    double toneHz = 440;
    float toneLevel = 0.25f;
    // Seconds between start() and the first recorded frame (a device slow to open).
    double startDelay = 0;
};

// A microphone that records silence or a sine tone at the pace of the world clock: `frequency` frames per
// second of world time. It must not outlive the world it reads the clock of.
class FakeMicrophone final : public Microphone {
public:
    explicit FakeMicrophone(const World& world, FakeMicrophoneOptions options = {});
    std::vector<std::string> devices() const override { return options_.devices; }
    AudioClipPtr start(std::string_view device, bool loop, int lengthSeconds, int frequency) override;
    int position(std::string_view device) const override;
    bool isRecording(std::string_view device) const override;
    void end(std::string_view device) override;
    void pump() override;
    // Number of start() calls that returned a clip.
    int startCount() const { return starts_; }

private:
    struct Recording {
        std::shared_ptr<AudioClip> clip;
        double startTime = 0;
        bool loop = false;
        int frequency = 0;
        int frames = 0;
        int64_t written = 0; // frames written into the clip so far, counting wraps
    };
    std::string resolve(std::string_view device) const;
    int64_t framesDue(const Recording& r) const;
    void fill(Recording& r);

    const World& world_;
    FakeMicrophoneOptions options_;
    std::map<std::string, Recording, std::less<>> recordings_;
    int starts_ = 0;
};

} // namespace engine
