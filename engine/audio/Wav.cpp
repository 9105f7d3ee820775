/*
 * Reads RIFF WAVE data from memory or disk and encodes samples as 16-bit PCM. The readers wrap
 * their input in a ByteSource and hand it to parse(), which walks the chunks, checks the format
 * and, if asked, decodes the samples to floats block by block. Results carry an error text on
 * failure, and guarded() turns exceptions from parsing into such results. encodeWav() works on its
 * own and builds the whole file in memory.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

namespace engine {

namespace {

constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatALaw = 6;
constexpr int kFormatMuLaw = 7;
constexpr int kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 64;
constexpr int kMaxSampleRate = 768000;
// A file made of many tiny chunks is refused rather than walked for ever.
constexpr int kMaxChunks = 100000;
// Decoding beyond this would hold an unreasonable amount of memory for a sound effect or a voice.
constexpr uint64_t kMaxDecodedBytes = 256ull << 20;
// Target size of one read while decoding, 64 KiB before rounding to whole frames.
constexpr size_t kDecodeBlock = 1 << 16;

// Random access to the bytes being parsed, so a file's length can be read without loading its samples.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t size() const = 0;
    // Copy `n` bytes at `offset`; false when they are not all there.
    virtual bool read(uint64_t offset, void* dst, size_t n) = 0;
};

class SpanSource final : public ByteSource {
public:
    explicit SpanSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    uint64_t size() const override { return bytes_.size(); }
    bool read(uint64_t offset, void* dst, size_t n) override {
        // Compares n with the bytes left instead of adding it to offset, since that sum could wrap
        // round.
        if (offset > bytes_.size() || n > bytes_.size() - offset) return false;
        // An empty span may have a null data pointer, which memcpy must not receive even for zero
        // bytes.
        if (n) std::memcpy(dst, bytes_.data() + offset, n);
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
};

class FileSource final : public ByteSource {
public:
    explicit FileSource(const std::filesystem::path& path) : in_(path, std::ios::binary) {
        if (!in_) return;
        in_.seekg(0, std::ios::end);
        auto end = in_.tellg();
        in_.seekg(0, std::ios::beg);
        // tellg() gives -1 on failure; size_ then stays 0 and parse() reports the file as too
        // short.
        if (end > 0) size_ = static_cast<uint64_t>(end);
    }
    bool isOpen() const { return static_cast<bool>(in_); }
    uint64_t size() const override { return size_; }
    bool read(uint64_t offset, void* dst, size_t n) override {
        if (offset > size_ || n > size_ - offset) return false;
        // An earlier short read leaves the stream's fail bit set, and seekg() would then do
        // nothing.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(static_cast<char*>(dst), static_cast<std::streamsize>(n));
        return static_cast<size_t>(in_.gcount()) == n;
    }

private:
    std::ifstream in_;
    uint64_t size_ = 0;
};

// Building values from single bytes makes the result independent of the host's byte order and of
// alignment.
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t le64(const uint8_t* p) {
    return static_cast<uint64_t>(le32(p)) | (static_cast<uint64_t>(le32(p + 4)) << 32);
}

// NaN would pass through clamp unchanged, so non-finite values become silence first.
float finiteOrSilence(double v) {
    return std::isfinite(v) ? static_cast<float>(std::clamp(v, -1.0, 1.0)) : 0.0f;
}

// One sample of `bytes` bytes of the given format, scaled to [-1, 1].
float decodeSample(const uint8_t* p, int format, int bytes) {
    if (format == kFormatFloat) {
        if (bytes == 4) return finiteOrSilence(std::bit_cast<float>(le32(p)));
        return finiteOrSilence(std::bit_cast<double>(le64(p)));
    }
    switch (bytes) {
    case 1:
        // 8-bit PCM is unsigned with its middle at 128: 0 gives -1, 128 gives 0 and 255 gives
        // about 0.992.
        return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 2:
        return static_cast<int16_t>(le16(p)) / 32768.0f;
    case 3: {
        // The three bytes go into the top of the word so that the shift back down copies the sign.
        // Bytes FF FF FF become 0xFFFFFF00, then -1.
        int32_t v =
            static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                 static_cast<uint32_t>(p[2]) << 24) >>
            8;
        return static_cast<float>(v / 8388608.0);
    }
    default:
        return static_cast<float>(static_cast<int32_t>(le32(p)) / 2147483648.0);
    }
}

WavResult failure(std::string error) {
    WavResult r;
    r.error = std::move(error);
    return r;
}

// Accepts more formats for information than for samples. Without wantSamples, A-law, mu-law and
// formats with a fact chunk succeed too; with it, only the PCM and float sizes listed in decodable
// do.
WavResult parse(ByteSource& src, bool wantSamples) {
    uint8_t head[12];
    if (src.size() < sizeof head || !src.read(0, head, sizeof head))
        return failure("too short for a RIFF header");
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return failure("not a RIFF WAVE file");
    // Writers that stream leave the RIFF size 0 or too big: then the file's own end is the limit.
    uint64_t declared = 8 + static_cast<uint64_t>(le32(head + 4));
    // A size field of 0 gives declared = 8, less than the 12-byte header, so the source's size is
    // used.
    uint64_t end = declared >= sizeof head && declared <= src.size() ? declared : src.size();

    uint8_t fmt[40] = {};
    size_t fmtLen = 0;
    bool haveFmt = false, haveData = false, truncated = false;
    uint64_t dataOffset = 0, dataSize = 0;
    std::optional<uint32_t> factFrames;
    uint64_t pos = sizeof head;
    // Stops once both chunks are found, so a fact chunk counts only when it comes earlier. The
    // loop condition also keeps end - body below from going negative.
    for (int chunks = 0; pos + 8 <= end && !(haveFmt && haveData); ++chunks) {
        if (chunks == kMaxChunks) return failure("too many chunks");
        uint8_t ch[8];
        if (!src.read(pos, ch, sizeof ch)) break;
        uint64_t size = le32(ch + 4);
        uint64_t body = pos + 8;
        uint64_t avail = end - body;
        if (std::memcmp(ch, "fmt ", 4) == 0 && !haveFmt) {
            // Capped at the 40 bytes the buffer holds; the fields read below need at least 16.
            fmtLen = static_cast<size_t>(std::min<uint64_t>({size, avail, sizeof fmt}));
            if (fmtLen < 16 || !src.read(body, fmt, fmtLen)) return failure("format chunk too short");
            haveFmt = true;
        } else if (std::memcmp(ch, "data", 4) == 0 && !haveData) {
            dataOffset = body;
            // A chunk claiming 1000 bytes with 600 left yields 600 and is marked truncated.
            dataSize = std::min(size, avail);
            truncated = size > avail;
            haveData = true;
        } else if (std::memcmp(ch, "fact", 4) == 0 && size >= 4 && avail >= 4) {
            uint8_t f[4];
            if (src.read(body, f, 4)) factFrames = le32(f);
        }
        // Chunks are padded to an even length, so a 5-byte body advances by 6. The 64-bit sum
        // cannot wrap for a 32-bit size.
        pos = body + size + (size & 1);
    }
    if (!haveFmt) return failure("no format chunk");
    if (!haveData) return failure("no data chunk");

    WavInfo info;
    int tag = le16(fmt);
    info.channels = le16(fmt + 2);
    // Capped before the cast so a huge rate stays positive and fails the range check below.
    info.sampleRate = static_cast<int>(std::min<uint32_t>(le32(fmt + 4), INT32_MAX));
    int blockAlign = le16(fmt + 12);
    info.bitsPerSample = le16(fmt + 14);
    if (tag == kFormatExtensible) {
        if (fmtLen < 40) return failure("extensible format chunk too short");
        // In the extensible layout the real format tag is the first two bytes of the sub-format
        // GUID, at offset 24.
        tag = le16(fmt + 24);
    }
    info.formatTag = tag;
    info.truncated = truncated;
    if (info.channels < 1 || info.channels > kMaxChannels) return failure("bad channel count");
    if (info.sampleRate < 1 || info.sampleRate > kMaxSampleRate) return failure("bad sample rate");

    int bits = info.bitsPerSample;
    bool decodable = (tag == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                     (tag == kFormatFloat && (bits == 32 || bits == 64));
    bool companded = (tag == kFormatALaw || tag == kFormatMuLaw) && bits == 8;
    int sampleBytes = bits / 8;
    if (decodable || companded) {
        // Equality here also makes the divisor below nonzero and each frame a whole number of
        // samples. The division drops a partial last frame: 10 bytes of 16-bit stereo give 2
        // frames.
        if (blockAlign != info.channels * sampleBytes) return failure("block size does not match the format");
        info.frames = dataSize / static_cast<uint64_t>(blockAlign);
    } else if (factFrames && blockAlign > 0) {
        // Compressed formats say their length in frames in the fact chunk.
        info.frames = *factFrames;
    } else {
        return failure("unsupported sample format " + std::to_string(tag));
    }
    info.length = static_cast<double>(info.frames) / info.sampleRate;

    WavResult r;
    r.ok = true;
    r.info = info;
    if (!wantSamples) return r;
    if (!decodable) return failure("cannot decode sample format " + std::to_string(tag));
    uint64_t frameBytes = static_cast<uint64_t>(blockAlign);
    // Cannot overflow: for decodable formats frames came from dividing dataSize, so the product is
    // at most dataSize.
    uint64_t bytes = info.frames * frameBytes;
    if (bytes > kMaxDecodedBytes) return failure("too large to decode");

    r.samples.frequency = info.sampleRate;
    r.samples.channels = info.channels;
    r.samples.data.reserve(static_cast<size_t>(bytes / static_cast<uint64_t>(sampleBytes)));
    std::vector<uint8_t> block;
    // Rounded down to whole frames so no sample is split between reads. For 24-bit stereo, 65536 /
    // 6 * 6 gives 65532 bytes.
    size_t blockBytes =
        static_cast<size_t>(std::max<uint64_t>(frameBytes, kDecodeBlock / frameBytes * frameBytes));
    for (uint64_t done = 0; done < bytes;) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(blockBytes, bytes - done));
        block.resize(n);
        if (!src.read(dataOffset + done, block.data(), n)) return failure("read error in the data chunk");
        for (size_t i = 0; i + static_cast<size_t>(sampleBytes) <= n; i += static_cast<size_t>(sampleBytes))
            r.samples.data.push_back(decodeSample(block.data() + i, tag, sampleBytes));
        done += n;
    }
    return r;
}

template <class F> WavResult guarded(F&& f) {
    try {
        return f();
    } catch (const std::bad_alloc&) {
        return failure("out of memory");
    } catch (...) {
        return failure("read error");
    }
}

// Writes the low byte first; bits above the lowest 16 are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

WavResult readWav(std::span<const uint8_t> bytes) {
    return readWav(bytes, WavReadOptions{});
}

WavResult readWav(std::span<const uint8_t> bytes, const WavReadOptions& options) {
    return guarded([&] {
        SpanSource src(bytes);
        return parse(src, options.samples);
    });
}

WavResult readWavFile(const std::filesystem::path& path) {
    return readWavFile(path, WavReadOptions{});
}

WavResult readWavFile(const std::filesystem::path& path, const WavReadOptions& options) {
    return guarded([&] {
        FileSource src(path);
        if (!src.isOpen()) return failure("cannot open " + path.string());
        return parse(src, options.samples);
    });
}

// Gives the clip its name, length and path, but not r.samples. On failure it returns null and, if
// error is given, stores the reason there.
AudioClipPtr loadWavClip(const std::filesystem::path& path, std::string name, std::string* error) {
    WavResult r = readWavFile(path);
    if (!r.ok) {
        if (error) *error = r.error;
        return nullptr;
    }
    // With no name given, a path such as sounds/hit.wav yields "hit".
    if (name.empty()) name = path.stem().string();
    return makeClip(std::move(name), r.info.length, path.string());
}

std::vector<uint8_t> encodeWav(const AudioSamples& samples) {
    uint32_t channels = samples.channels > 0 ? static_cast<uint32_t>(samples.channels) : 1;
    uint32_t rate = samples.frequency > 0 ? static_cast<uint32_t>(samples.frequency) : 44100;
    // Without a positive channel count the samples are ignored, and the result is a valid mono
    // header with no data.
    std::vector<int16_t> pcm = samples.channels > 0 ? toInt16(samples) : std::vector<int16_t>{};
    // Drops a partial last frame: 7 stereo values become 6.
    pcm.resize(pcm.size() / channels * channels);
    uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, channels);
    put32(out, rate);
    // Bytes per second: 44100 Hz stereo gives 176400.
    put32(out, rate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : pcm)
        put16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace engine
