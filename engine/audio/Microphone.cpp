/*
 * Simulates capture by working out from the world clock how many frames are due and writing the
 * ones not yet in the clip. start() makes a zeroed buffer and files the recording under the
 * resolved device name; pump() and end() fill it. position() and isRecording() ask the clock
 * rather than the buffer, so they can run ahead of the samples until the next pump.
 */
#include "engine/audio/Microphone.h"

#include <cmath>
#include <new>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
bool validRecording(int lengthSeconds, int frequency) {
    return lengthSeconds >= 1 && lengthSeconds <= kMaxRecordingSeconds && frequency >= 1 &&
           frequency <= kMaxRecordingFrequency;
}
} // namespace

AudioClipPtr NoMicrophone::start(std::string_view, bool, int, int) {
    Log::warning("no microphone: recording not started");
    return nullptr;
}

FakeMicrophone::FakeMicrophone(const World& world, FakeMicrophoneOptions options)
    : world_(world), options_(std::move(options)) {}

// Maps an empty request to the first device and any other to an exact match. An empty result means
// no device; start() refuses it, so a later lookup with it finds no recording.
std::string FakeMicrophone::resolve(std::string_view device) const {
    if (options_.devices.empty()) return {};
    if (device.empty()) return options_.devices.front();
    for (const auto& d : options_.devices)
        if (d == device) return d;
    return {};
}

AudioClipPtr FakeMicrophone::start(std::string_view device, bool loop, int lengthSeconds, int frequency) {
    std::string name = resolve(device);
    if (name.empty()) {
        Log::warning("microphone \"" + std::string(device) + "\" not found: recording not started");
        return nullptr;
    }
    if (!validRecording(lengthSeconds, frequency)) {
        Log::warning("microphone: recording length or frequency out of range");
        return nullptr;
    }
    Recording r;
    r.clip = std::make_shared<AudioClip>();
    r.clip->name = name;
    r.clip->length = lengthSeconds;
    r.clip->samples.frequency = frequency;
    r.clip->samples.channels = 1;
    // The largest accepted request, 3600 s at 192000 Hz, needs 691,200,000 floats, so the
    // allocation can fail even in range.
    try {
        r.clip->samples.data.assign(static_cast<size_t>(lengthSeconds) * static_cast<size_t>(frequency),
                                    0.0f);
    } catch (const std::bad_alloc&) {
        Log::warning("microphone: no memory for the recording buffer");
        return nullptr;
    }
    r.startTime = world_.time();
    r.loop = loop;
    r.frequency = frequency;
    r.frames = lengthSeconds * frequency;
    auto clip = r.clip;
    recordings_.insert_or_assign(name, std::move(r));
    ++starts_;
    return clip;
}

int64_t FakeMicrophone::framesDue(const Recording& r) const {
    double elapsed = world_.time() - r.startTime - options_.startDelay;
    if (elapsed <= 0) return 0;
    // The small bias keeps whole multiples of the frame time from losing a frame to rounding.
    auto due = static_cast<int64_t>(std::floor(elapsed * r.frequency + 1e-6));
    return r.loop ? due : std::min<int64_t>(due, r.frames);
}

void FakeMicrophone::fill(Recording& r) {
    int64_t due = framesDue(r);
    // When more than a clip's worth is due, the oldest frames would be overwritten anyway and are
    // skipped. With 3000 frames, none written and 4000 due, writing starts at frame 1000 and ends
    // with slots 0 to 999.
    int64_t from = std::max(r.written, due - r.frames);
    auto& data = r.clip->samples.data;
    for (int64_t k = from; k < due; ++k) {
        float v = 0.0f;
        if (options_.fill == FakeMicrophoneOptions::Fill::Tone)
            v = options_.toneLevel * static_cast<float>(std::sin(2 * std::numbers::pi * options_.toneHz *
                                                                 static_cast<double>(k) / r.frequency));
        data[static_cast<size_t>(k % r.frames)] = v;
    }
    r.written = std::max(r.written, due);
}

int FakeMicrophone::position(std::string_view device) const {
    auto it = recordings_.find(resolve(device));
    if (it == recordings_.end() || !isRecording(device)) return 0;
    const Recording& r = it->second;
    // A one-time recording that is full has already returned 0 above, so the remainder matters
    // just for loops.
    return static_cast<int>(framesDue(r) % r.frames);
}

bool FakeMicrophone::isRecording(std::string_view device) const {
    auto it = recordings_.find(resolve(device));
    if (it == recordings_.end()) return false;
    return it->second.loop || framesDue(it->second) < it->second.frames;
}

void FakeMicrophone::end(std::string_view device) {
    auto it = recordings_.find(resolve(device));
    if (it == recordings_.end()) return;
    // Filling before the erase saves the frames that came due since the last pump.
    fill(it->second);
    recordings_.erase(it);
}

void FakeMicrophone::pump() {
    for (auto it = recordings_.begin(); it != recordings_.end();) {
        fill(it->second);
        // A one-time recording that filled its clip is over; the clip keeps the samples.
        if (!it->second.loop && it->second.written >= it->second.frames)
            it = recordings_.erase(it);
        else
            ++it;
    }
}

} // namespace engine
