// WAV (RIFF) files: read a clip's format, length and samples; write 16-bit PCM.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Format and extent of a WAV file.
struct WavInfo {
    int formatTag = 0; // 1 integer PCM, 3 float; the sub-format for extensible files
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint64_t frames = 0;
    double length = 0;      // seconds
    bool truncated = false; // the data chunk is shorter than its header says (the frames present count)
};

// Outcome of reading a WAV file; on failure `ok` is false and `error` says why.
struct WavResult {
    bool ok = false;
    std::string error;
    WavInfo info;
    AudioSamples samples; // only when asked for
};

// What to read besides the format.
struct WavReadOptions {
    bool samples = false; // decode the samples (integer PCM of 8, 16, 24, 32 bits and 32/64-bit float)
};

// Read the format and length of WAV bytes (never throws; bad input gives an error).
WavResult readWav(std::span<const uint8_t> bytes);
// Read WAV bytes, with the samples when asked.
WavResult readWav(std::span<const uint8_t> bytes, const WavReadOptions& options);
// Read the format and length of a WAV file, reading only its chunk headers.
WavResult readWavFile(const std::filesystem::path& path);
// Read a WAV file, with the samples when asked.
WavResult readWavFile(const std::filesystem::path& path, const WavReadOptions& options);

// A clip that plays `path`, its length read from the file (named after the file's stem when `name` is
// empty); null when the file is not a readable WAV file, with the reason in `error` when given.
AudioClipPtr loadWavClip(const std::filesystem::path& path, std::string name = {},
                         std::string* error = nullptr);

// 16-bit PCM WAV bytes of the samples.
std::vector<uint8_t> encodeWav(const AudioSamples& samples);

} // namespace engine
