/*
 * Builds the shared clips that sources play, settling their length on creation, and converts float
 * samples to 16-bit integers.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClipPtr makeClip(std::string name, double length, std::string path) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = std::isfinite(length) && length > 0 ? length : 0.0;
    clip->path = std::move(path);
    return clip;
}

AudioClipPtr makeClip(std::string name, AudioSamples samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // Must be worked out before the move on the next line empties the samples.
    clip->length = samples.empty() ? 0.0 : static_cast<double>(samples.frames()) / samples.frequency;
    clip->samples = std::move(samples);
    return clip;
}

std::vector<int16_t> toInt16(const AudioSamples& samples) {
    std::vector<int16_t> out;
    out.reserve(samples.data.size());
    for (float s : samples.data) {
        float v = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // Full scale is 32767 both ways, so -1 gives -32767, and 0.5 gives 16383.5, which rounds
        // to 16384.
        out.push_back(static_cast<int16_t>(std::lround(v * 32767.0f)));
    }
    return out;
}

} // namespace engine
