/*
 * Builds WAV files byte by byte in memory, so that each layout, sound or broken, can be given to
 * the reader exactly. Small helpers append little-endian fields and chunks to a byte vector, and
 * riff wraps the finished chunks in the outer header. The tests compare lengths and decoded
 * samples with values worked out by hand, pass encoder output back through the reader, feed it cut
 * and damaged files, and last load a clip from disk.
 */
#include "engine/audio/Wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <unistd.h>

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

void put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// UINT32_MAX for `declared` means the true body size; another value goes into the header
// unchanged, so the header can disagree with the body. An odd body gets a pad byte that the size
// field does not count: 5 bytes are declared as 5 but take up 6.
void chunk(Bytes& b, const char* id, const Bytes& body, uint32_t declared = UINT32_MAX) {
    b.insert(b.end(), id, id + 4);
    put32(b, declared == UINT32_MAX ? static_cast<uint32_t>(body.size()) : declared);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
}
// The derived block size is the whole bytes of one frame: 2 channels of 16 bits give 4. Callers
// pass their own where that does not serve, as with 4-bit mono, which would give 4 / 8 = 0.
Bytes fmtBody(int tag, int channels, int rate, int bits, int blockAlign = -1) {
    Bytes f;
    int align = blockAlign >= 0 ? blockAlign : channels * bits / 8;
    put16(f, tag);
    put16(f, channels);
    put32(f, rate);
    put32(f, rate * align);
    put16(f, align);
    put16(f, bits);
    return f;
}
// The 22 counts the bytes that follow it: 2 for valid bits, 4 for the channel mask and 16 for the
// sub-format, whose first two bytes hold the real format tag.
Bytes extensibleBody(int subTag, int channels, int rate, int bits) {
    Bytes f = fmtBody(0xFFFE, channels, rate, bits);
    put16(f, 22);
    put16(f, bits);
    put32(f, 0);
    put16(f, subTag);
    f.insert(f.end(), 14, 0);
    return f;
}
// Chunks keep the order given, which lets a case put data before fmt. The RIFF size covers the
// WAVE tag and the padded chunks, but not its own 8-byte header.
Bytes riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (auto& [id, c] : chunks)
        chunk(body, id, c);
    Bytes b{'R', 'I', 'F', 'F'};
    put32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

struct Case {
    const char* name;
    Bytes bytes;
    bool ok;
    double length;
};

TEST(WavTest, ReadsLengthsOfEveryLayoutAndRefusesBrokenOnes) {
    Bytes riffOnly{'R', 'I', 'F', 'F'};
    Bytes streamed = riff({{"fmt ", fmtBody(1, 1, 8000, 16)}, {"data", Bytes(16000)}});
    std::memset(streamed.data() + 4, 0, 4); // writers that stream leave the RIFF size 0
    Bytes cutData = riff({{"fmt ", fmtBody(1, 2, 1000, 16)}, {"data", Bytes(4000)}});
    cutData.resize(cutData.size() - 2000); // header says 1 s, half is there
    Bytes hugeList;
    {
        Bytes body{'W', 'A', 'V', 'E'};
        // A 32-bit position would wrap here: the chunk body starts at 20, and 20 + 0xFFFFFFF0 is 4
        // modulo 2^32, which would send a reader back over bytes it has passed.
        chunk(body, "LIST", Bytes(4), 0xFFFFFFF0u);
        hugeList = Bytes{'R', 'I', 'F', 'F'};
        put32(hugeList, static_cast<uint32_t>(body.size()));
        hugeList.insert(hugeList.end(), body.begin(), body.end());
    }
    // Compressed data has no plain bytes-per-frame rule, so the length must come from this count:
    // 22050 frames at 22050 Hz are 1 s, though the data chunk has only 10 bytes.
    Bytes fact;
    put32(fact, 22050);

    // Expected lengths of PCM and float cases are data bytes / block size / rate: 1500 bytes of
    // 24-bit mono are 500 frames, 0.5 s at 1000 Hz. The length given for a refused case is not
    // compared.
    std::vector<Case> cases = {
        {"pcm16 mono", riff({{"fmt ", fmtBody(1, 1, 44100, 16)}, {"data", Bytes(88200)}}), true, 1.0},
        {"pcm8 stereo", riff({{"fmt ", fmtBody(1, 2, 8000, 8)}, {"data", Bytes(4000)}}), true, 0.25},
        {"pcm24", riff({{"fmt ", fmtBody(1, 1, 1000, 24)}, {"data", Bytes(1500)}}), true, 0.5},
        {"float32", riff({{"fmt ", fmtBody(3, 2, 1000, 32)}, {"data", Bytes(8000)}}), true, 1.0},
        {"extensible pcm", riff({{"fmt ", extensibleBody(1, 2, 2000, 16)}, {"data", Bytes(8000)}}), true,
         1.0},
        {"odd chunk before fmt",
         riff({{"LIST", Bytes(5)}, {"fmt ", fmtBody(1, 1, 100, 16)}, {"data", Bytes(100)}}), true, 0.5},
        {"data before fmt", riff({{"data", Bytes(400)}, {"fmt ", fmtBody(1, 1, 100, 16)}}), true, 2.0},
        {"compressed with fact",
         riff({{"fmt ", fmtBody(2, 1, 22050, 4, 512)}, {"fact", fact}, {"data", Bytes(10)}}), true, 1.0},
        {"streamed riff size", streamed, true, 1.0},
        {"cut-off data", cutData, true, 0.5},
        {"empty", {}, false, 0},
        {"riff only", riffOnly, false, 0},
        {"not wave", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, false, 0},
        {"no fmt", riff({{"data", Bytes(100)}}), false, 0},
        {"no data", riff({{"fmt ", fmtBody(1, 1, 100, 16)}}), false, 0},
        {"short fmt", riff({{"fmt ", Bytes(10)}, {"data", Bytes(100)}}), false, 0},
        {"zero channels", riff({{"fmt ", fmtBody(1, 0, 100, 16, 2)}, {"data", Bytes(100)}}), false, 0},
        {"zero rate", riff({{"fmt ", fmtBody(1, 1, 0, 16)}, {"data", Bytes(100)}}), false, 0},
        {"block size lies", riff({{"fmt ", fmtBody(1, 2, 100, 16, 3)}, {"data", Bytes(100)}}), false, 0},
        {"odd bits", riff({{"fmt ", fmtBody(1, 1, 100, 12, 2)}, {"data", Bytes(100)}}), false, 0},
        {"compressed without fact", riff({{"fmt ", fmtBody(2, 1, 22050, 4, 512)}, {"data", Bytes(10)}}),
         false, 0},
        {"huge chunk size", hugeList, false, 0},
    };
    for (const auto& c : cases) {
        WavResult r = readWav(c.bytes);
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.error;
        if (r.ok) {
            EXPECT_NEAR(r.info.length, c.length, 1e-9) << c.name;
        } else {
            EXPECT_FALSE(r.error.empty()) << c.name;
        }
    }
    EXPECT_TRUE(readWav(cutData).info.truncated);
}

TEST(WavTest, SamplesRoundTripThroughEncoding) {
    AudioSamples in;
    in.frequency = 22050;
    in.channels = 2;
    for (int i = 0; i < 11025; ++i) {
        in.data.push_back(std::sin(i * 0.01f) * 0.9f);
        in.data.push_back(i % 2 ? -1.0f : 1.0f);
    }
    Bytes wav = encodeWav(in);
    WavResult r = readWav(wav, {.samples = true});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.info.channels, 2);
    EXPECT_EQ(r.info.sampleRate, 22050);
    EXPECT_EQ(r.info.frames, 11025u);
    EXPECT_NEAR(r.info.length, 0.5, 1e-9);
    ASSERT_EQ(r.samples.data.size(), in.data.size());
    // The tolerance is two 16-bit steps of 1/32768. It leaves room for rounding and for +1.0,
    // which lies one step above the largest 16-bit value, 32767 / 32768.
    for (size_t i = 0; i < in.data.size(); ++i)
        ASSERT_NEAR(r.samples.data[i], in.data[i], 1.0 / 16384) << i;
}

TEST(WavTest, DecodesEachSampleWidth) {
    // 8-bit samples are unsigned with silence at 128, so 255 gives (255 - 128) / 128. Three bytes
    // also make an odd chunk, whose pad byte must not come out as a fourth sample.
    Bytes pcm8{0, 128, 255};
    Bytes pcm24{0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F}; // most negative, most positive
    Bytes f32(8);
    float values[2] = {0.5f, std::nanf("")};
    std::memcpy(f32.data(), values, 8);
    struct Width {
        Bytes fmt, data;
        std::vector<float> expect;
    } widths[] = {
        {fmtBody(1, 1, 100, 8), pcm8, {-1.0f, 0.0f, 127 / 128.0f}},
        {fmtBody(1, 1, 100, 24), pcm24, {-1.0f, 8388607 / 8388608.0f}},
        {fmtBody(3, 1, 100, 32), f32, {0.5f, 0.0f}}, // a NaN sample plays as silence
    };
    for (const auto& w : widths) {
        WavResult r = readWav(riff({{"fmt ", w.fmt}, {"data", w.data}}), {.samples = true});
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_EQ(r.samples.data.size(), w.expect.size());
        for (size_t i = 0; i < w.expect.size(); ++i)
            EXPECT_NEAR(r.samples.data[i], w.expect[i], 1e-6);
    }
}

TEST(WavTest, SurvivesEveryPrefixAndRandomDamage) {
    AudioSamples s{8000, 1, std::vector<float>(400, 0.25f)};
    Bytes good = riff({{"LIST", Bytes(7)}, {"fmt ", fmtBody(1, 1, 8000, 16)}, {"data", encodeWav(s)}});
    for (size_t n = 0; n <= good.size(); ++n) {
        WavResult r = readWav(std::span(good.data(), n), {.samples = true});
        if (r.ok) {
            EXPECT_TRUE(std::isfinite(r.info.length));
        }
    }
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        Bytes bad = good;
        for (int k = 0; k < 4; ++k)
            bad[rng() % bad.size()] = static_cast<uint8_t>(rng());
        WavResult r = readWav(bad, {.samples = true});
        if (r.ok) {
            // The narrowest sample takes one byte, so there can be no more samples than file
            // bytes, even when a damaged header claims more.
            EXPECT_LE(r.samples.data.size(), bad.size());
        }
    }
}

TEST(WavTest, LoadsAClipFromAFile) {
    auto dir = std::filesystem::temp_directory_path() / ("kibo-wav-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto path = dir / "cat_meow.wav";
    {
        Bytes wav = encodeWav(AudioSamples{16000, 1, std::vector<float>(24000, 0.0f)});
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the clip is loaded. Its 24000 frames at 16000 Hz give the 1.5 s expected below.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), wav.size());
    }
    AudioClipPtr clip = loadWavClip(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "cat_meow");
    EXPECT_NEAR(clip->length, 1.5, 1e-9);
    EXPECT_EQ(clip->path, path.string());
    EXPECT_TRUE(clip->samples.empty()) << "the desktop plays the file; the samples stay on disk";

    std::string error;
    EXPECT_FALSE(loadWavClip(dir / "missing.wav", "x", &error));
    EXPECT_FALSE(error.empty());
    std::ofstream(dir / "junk.wav") << "not a sound";
    EXPECT_FALSE(loadWavClip(dir / "junk.wav", "", &error));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace engine
