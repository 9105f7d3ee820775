// Audio clips: a named sound with its length, played from a file or from samples held in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Interleaved samples in [-1, 1].
struct AudioSamples {
    int frequency = 0; // frames per second
    int channels = 0;
    std::vector<float> data; // frame-major: all channels of frame 0, then frame 1, ...

    // Number of whole frames held.
    size_t frames() const { return channels > 0 ? data.size() / static_cast<size_t>(channels) : 0; }
    // Whether there is nothing to play.
    bool empty() const { return data.empty() || channels <= 0 || frequency <= 0; }
};

// A sound to play. Shared read-only; a microphone keeps writing the samples of the clip it records into.
struct AudioClip {
    std::string name;
    double length = 0;    // seconds
    std::string path;     // a file the desktop back-end plays; empty for clips held in memory
    AudioSamples samples; // in-memory data (recordings, decoded files); empty for file clips
};

// How clips are passed around; a null clip plays nothing and lasts 0 s.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A clip played from a file; a negative or non-finite length reads as 0.
AudioClipPtr makeClip(std::string name, double length, std::string path = {});
// A clip of in-memory samples; its length follows from the samples.
AudioClipPtr makeClip(std::string name, AudioSamples samples);
// Length of a clip in seconds, 0 for a null clip.
inline double clipLength(const AudioClipPtr& clip) {
    return clip ? clip->length : 0.0;
}
// Name of a clip, empty for a null clip.
inline std::string_view clipName(const AudioClipPtr& clip) {
    return clip ? std::string_view(clip->name) : std::string_view();
}
// Samples as 16-bit integers (for back-ends that want them), clamped to the integer range.
std::vector<int16_t> toInt16(const AudioSamples& samples);

} // namespace engine
