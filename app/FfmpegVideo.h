// The desktop's video back-end: links decoded by FFmpeg's libraries on a thread of their own, pictures for
// the painter and sound mixed into the program's audio.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/video/VideoDecoding.h"

namespace app {

// Whether a link may be opened, and the address FFmpeg gets for it: a file path, file://, https (any host),
// plain http only to a loopback host. Empty with `why` set when refused.
std::optional<std::string> videoAddress(std::string_view link, std::string* why = nullptr);

// The sound format decoded sound is converted to (the mixer's).
struct VideoSoundFormat {
    int rate = 0; // samples a second; 0: no sound is kept
    // Always interleaved signed 16-bit stereo.
};

// One decoded picture (RGBA, 4 bytes a pixel).
struct VideoFrame {
    int width = 0;
    int height = 0;
    double time = 0; // seconds into the video
    std::vector<uint8_t> rgba;
};

// One link being decoded. The decoder runs ahead of the player by a few frames only (a short queue); sound
// beyond a second waiting is dropped, so memory does not grow with the video's length.
class FfmpegVideo final : public engine::DecodedVideo {
public:
    FfmpegVideo(std::string link, VideoSoundFormat sound);
    ~FfmpegVideo() override;
    FfmpegVideo(const FfmpegVideo&) = delete;
    FfmpegVideo& operator=(const FfmpegVideo&) = delete;

    Status status() const override;
    double length() const override;
    std::string error() const override;
    double decodedUntil() const override;
    void follow(double time, bool playing, float volume) override;

    // The picture for the player's position (main thread); null before the first. `serial` changes with it.
    const VideoFrame* picture(uint64_t* serial = nullptr) const;
    // Whether any sound was decoded so far.
    bool hasSound() const;

    // What the decoder shares with the player and the audio thread (which holds it weakly, so a video is
    // never ended on the audio thread).
    struct Shared;
    std::weak_ptr<Shared> sound() const { return shared_; }
    // Add a video's sound to `out` (the audio thread): `frames` frames of interleaved 16-bit stereo.
    static void mixSound(Shared& video, int16_t* out, int frames);

private:
    void run(std::string address);

    std::shared_ptr<Shared> shared_;
    VideoFrame shown_;
    uint64_t serial_ = 0;
    double lastTime_ = -1;
    double position_ = 0;
    bool fresh_ = true;
    std::thread thread_;
};

// Opens links as FfmpegVideo and mixes the sound of those playing into the mixer's output (after its
// channels). Create it after the mixer is open and drop it before the mixer closes.
class FfmpegVideoBackend final : public engine::VideoBackend {
public:
    // Sound goes to the open mixer when there is one.
    FfmpegVideoBackend();
    ~FfmpegVideoBackend() override;
    FfmpegVideoBackend(const FfmpegVideoBackend&) = delete;
    FfmpegVideoBackend& operator=(const FfmpegVideoBackend&) = delete;

    std::shared_ptr<engine::DecodedVideo> open(const std::string& source) override;

private:
    static void postMix(void* self, uint8_t* stream, int bytes);

    VideoSoundFormat sound_;
    bool hooked_ = false;
    std::mutex mutex_;
    std::vector<std::weak_ptr<FfmpegVideo::Shared>> videos_;
};

} // namespace app
