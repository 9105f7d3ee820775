/*
 * Decodes each link on its own thread and hands pictures and sound over through a Shared block
 * guarded by a mutex. run opens the streams and fills the queues packet by packet; follow, called
 * with the player's clock, takes the pictures that are due and turns a jump of the clock into a
 * seek; mixSound takes samples in the mixer's callback. seekSerial ties decoded data to the seek
 * it was made for, so pictures and sound of an older position are dropped.
 */
#include "app/FfmpegVideo.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <filesystem>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/core/Log.h"
#include "engine/net/UrlPolicy.h"

namespace app {

namespace {

// Decoded pictures waiting ahead of the player.
constexpr size_t kFrameQueue = 6;
// Seconds of sound kept waiting at most; older sound is dropped.
constexpr double kSoundQueueSeconds = 1.0;
// Network reads give up after this long without data (microseconds, as FFmpeg counts).
constexpr const char* kReadTimeout = "10000000";
// The AVIO buffer and the bytes probed to find the streams.
constexpr const char* kBufferBytes = "262144";
constexpr const char* kProbeBytes = "1000000";
// A position this far from the picture shown, backwards or ahead of what is decoded, is a seek.
constexpr double kSeekBack = 0.3;
constexpr double kSeekAhead = 1.5;
constexpr const char* kCaFile = "/etc/ssl/certs/ca-certificates.crt";

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

} // namespace

std::optional<std::string> videoAddress(std::string_view link, std::string* why) {
    auto refuse = [&](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (link.empty()) return refuse("empty link");
    if (startsWith(link, "http://") || startsWith(link, "https://")) {
        std::string reason;
        if (!engine::isUrlAllowed(link, &reason)) return refuse(reason);
        return std::string(link);
    }
    std::string path(link);
    if (startsWith(link, "file://")) path = std::string(link.substr(7));
    if (path.find("://") != std::string::npos) return refuse("not a file or web address");
    // FFmpeg's file protocol only, so no other protocol name in the path is honoured.
    return "file:" + path;
}

// What the decoder thread and the main and audio threads share.
struct FfmpegVideo::Shared {
    // Guards the queues and the player's state below. stop is atomic as well, because FFmpeg's
    // interrupt callback and the decode loop read it without the lock.
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::atomic<bool> stop{false};
    Status status = Status::Opening;
    std::string error;
    double length = 0;
    double decodedUntil = 0;
    // Set at the end of the stream or when decoding breaks off after Ready; follow clears it when
    // it asks for a seek.
    bool ended = false;
    std::deque<VideoFrame> frames;
    std::vector<VideoFrame> spare; // pictures handed back, reused for their memory
    std::optional<double> seekTo;
    // Goes up with each seek. The decoder compares it with the serial it works for and drops what
    // belongs to an older one.
    uint64_t seekSerial = 0;
    // Sound: interleaved samples waiting, where the player stands, its volume.
    std::deque<int16_t> sound;
    // Counted in single samples, two to a stereo frame: 1 second at 48000 Hz is 96000.
    size_t soundLimit = 0;
    int soundRate = 0;
    bool playing = false;
    float volume = 1;
    bool hasSound = false;
};

FfmpegVideo::FfmpegVideo(std::string link, VideoSoundFormat sound) : shared_(std::make_shared<Shared>()) {
    shared_->soundLimit = static_cast<size_t>(sound.rate * 2 * kSoundQueueSeconds);
    shared_->soundRate = sound.rate;
    std::string why;
    std::optional<std::string> address = videoAddress(link, &why);
    if (!address) {
        shared_->status = Status::Failed;
        shared_->error = "refused: " + why;
        return;
    }
    thread_ = std::thread([this, a = std::move(*address)] { run(a); });
}

FfmpegVideo::~FfmpegVideo() {
    {
        // Under the lock, so a decoder about to wait sees it.
        std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
    }
    shared_->wake.notify_all();
    // FFmpeg polls stop through its interrupt callback, so a blocked network read gives up as
    // well. A refused link has no thread to join.
    if (thread_.joinable()) thread_.join();
}

engine::DecodedVideo::Status FfmpegVideo::status() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->status;
}

double FfmpegVideo::length() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->length;
}

std::string FfmpegVideo::error() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->error;
}

double FfmpegVideo::decodedUntil() const {
    std::lock_guard lock(shared_->mutex);
    // The last picture starts before the video's end, so the length is reported once decoding has
    // ended; otherwise the final stretch would look undecoded.
    return shared_->ended ? shared_->length : shared_->decodedUntil;
}

bool FfmpegVideo::hasSound() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->hasSound;
}

// Stores the play state and volume for mixSound, asks for a seek when the time no longer fits what
// is shown or queued, then takes the due pictures. Before Ready only the play state and volume are
// kept.
void FfmpegVideo::follow(double time, bool playing, float volume) {
    Shared& s = *shared_;
    std::lock_guard lock(s.mutex);
    s.playing = playing;
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    if (s.status != Status::Ready) return;
    // Where the picture stands: the one shown, or the position of the last seek until its first picture.
    const double shown = position_;
    const double ahead = s.frames.empty() ? shown : s.frames.back().time;
    // A jump is a step back from the picture shown, a step beyond the newest queued one, or a move
    // away from a seek not yet picked up. With 5.0 shown and 5.3 queued last, 4.6 and 6.9 seek
    // while 4.8 and 6.7 do not.
    const bool jumped = (serial_ && time < shown - kSeekBack) || (!s.ended && time > ahead + kSeekAhead) ||
                        (s.seekTo && std::abs(*s.seekTo - time) > kSeekBack);
    if (jumped && lastTime_ >= 0) {
        // Start over (a loop, play from the start) or skip: the decoder seeks and refills.
        for (VideoFrame& f : s.frames)
            s.spare.push_back(std::move(f));
        s.frames.clear();
        s.sound.clear();
        s.seekTo = time;
        s.ended = false;
        // takeVideoFrame only raises this value, so it has to be set back here: after a loop from
        // 10 to 0 it would otherwise stay at 10.
        s.decodedUntil = time;
        // Stands in for the picture's time until one arrives, so the next call does not take the
        // same move for another jump.
        position_ = time;
        fresh_ = true;
        ++s.seekSerial;
        s.wake.notify_all();
    }
    lastTime_ = time;
    // The loop passes over late pictures and keeps the last one due: with 1.00, 1.07 and 1.13
    // queued and a time of 1.08, it shows 1.07 and leaves 1.13. The millisecond of slack absorbs
    // rounding.
    bool took = false;
    // The first picture after opening or a seek shows at once, even when it starts a little late.
    while (!s.frames.empty() && (s.frames.front().time <= time + 1e-3 || fresh_)) {
        fresh_ = false;
        if (serial_) s.spare.push_back(std::move(shown_));
        shown_ = std::move(s.frames.front());
        position_ = shown_.time;
        s.frames.pop_front();
        ++serial_;
        took = true;
        if (!s.frames.empty() && s.frames.front().time > time + 1e-3) break;
    }
    if (took) s.wake.notify_all();
}

// Reads shown_ and serial_ without the lock, so it belongs on the thread that calls follow. A
// later follow replaces the pixels behind the pointer.
const VideoFrame* FfmpegVideo::picture(uint64_t* serial) const {
    if (serial) *serial = serial_;
    return serial_ ? &shown_ : nullptr;
}

// Adds to what `out` already holds. When fewer than frames * 2 samples wait, the rest of `out`
// stays as it is, and while paused the samples stay queued.
void FfmpegVideo::mixSound(Shared& s, int16_t* out, int frames) {
    std::lock_guard lock(s.mutex);
    if (!s.playing || s.sound.empty()) return;
    const size_t n = std::min(s.sound.size(), static_cast<size_t>(frames) * 2);
    const float v = s.volume;
    for (size_t i = 0; i < n; ++i) {
        // Summed as int and then clamped, so 30000 + 10000 gives 32767 instead of wrapping to a
        // negative value.
        const int mixed = out[i] + static_cast<int>(std::lround(s.sound[i] * v));
        out[i] = static_cast<int16_t>(std::clamp(mixed, -32768, 32767));
    }
    s.sound.erase(s.sound.begin(), s.sound.begin() + static_cast<std::ptrdiff_t>(n));
    s.wake.notify_all();
}

namespace {

// FFmpeg's objects of one decoding run, freed together.
struct Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoStream = -1;
    int audioStream = -1;
    SwsContext* scale = nullptr;
    SwrContext* resample = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // FFmpeg's free calls accept objects that were never made, so run can return at any stage of
    // the setup without cleaning up itself.
    ~Decoder() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resample);
        sws_freeContext(scale);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
    }
};

// FFmpeg asks this during blocking reads; 1 makes the read give up with an error.
int interrupted(void* stop) {
    return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

AVCodecContext* openCodec(AVStream* stream, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = "no decoder for its " + std::string(avcodec_get_name(stream->codecpar->codec_id));
        return nullptr;
    }
    AVCodecContext* c = avcodec_alloc_context3(codec);
    if (!c || avcodec_parameters_to_context(c, stream->codecpar) < 0) {
        avcodec_free_context(&c);
        error = "cannot set up its decoder";
        return nullptr;
    }
    c->thread_count = 1;
    if (int r = avcodec_open2(c, codec, nullptr); r < 0) {
        avcodec_free_context(&c);
        error = "cannot open its decoder: " + avError(r);
        return nullptr;
    }
    return c;
}

} // namespace

// The decoder thread's whole life: open the link, set up the codecs and converters, then read
// packets until stop is set or the pictures can no longer be decoded. Early returns report through
// fail, and `d` frees FFmpeg's objects on the way out.
void FfmpegVideo::run(std::string address) {
    Shared& s = *shared_;
    auto fail = [&s](std::string why) {
        std::lock_guard lock(s.mutex);
        if (s.status == Status::Opening) {
            s.status = Status::Failed;
            s.error = std::move(why);
        } else {
            // Lost mid-way: what was decoded plays, then it ends.
            s.ended = true;
            engine::Log::warning("video: decoding stopped: " + why);
        }
    };
    Decoder d;
    d.format = avformat_alloc_context();
    if (!d.format || !d.packet || !d.frame) return fail("out of memory");
    // Has to be in place before the open call, which may already block on the network.
    d.format->interrupt_callback = {interrupted, &s.stop};
    AVDictionary* options = nullptr;
    // Local addresses carry the file: prefix from videoAddress, so a file whose name begins with
    // http is not taken for a web link.
    const bool web = startsWith(address, "http");
    av_dict_set(&options, "protocol_whitelist",
                web ? (startsWith(address, "https") ? "https,tls,tcp" : "http,tcp") : "file", 0);
    av_dict_set(&options, "rw_timeout", kReadTimeout, 0);
    av_dict_set(&options, "buffer_size", kBufferBytes, 0);
    av_dict_set(&options, "probesize", kProbeBytes, 0);
    if (web) {
        av_dict_set(&options, "tls_verify", "1", 0);
        if (std::filesystem::exists(kCaFile)) av_dict_set(&options, "ca_file", kCaFile, 0);
        av_dict_set(&options, "reconnect", "0", 0);
    }
    // On failure this call frees the context and leaves d.format null, so nothing is closed twice.
    // Options it did not use stay in the dictionary, which is freed next.
    int r = avformat_open_input(&d.format, address.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (r < 0) return fail("cannot open: " + avError(r));
    if ((r = avformat_find_stream_info(d.format, nullptr)) < 0) return fail("no streams: " + avError(r));
    d.videoStream = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (d.videoStream < 0) return fail("no picture in it");
    std::string error;
    if (!(d.video = openCodec(d.format->streams[d.videoStream], error))) return fail(error);
    const int soundRate = s.soundRate;
    d.audioStream = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, d.videoStream, nullptr, 0);
    if (d.audioStream >= 0 && soundRate > 0) {
        // Trouble with the sound does not fail the video: the reason is dropped and the pictures
        // play without it.
        std::string ignored;
        d.audio = openCodec(d.format->streams[d.audioStream], ignored);
        if (d.audio) {
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            if (swr_alloc_set_opts2(&d.resample, &stereo, AV_SAMPLE_FMT_S16, soundRate, &d.audio->ch_layout,
                                    d.audio->sample_fmt, d.audio->sample_rate, 0, nullptr) < 0 ||
                swr_init(d.resample) < 0)
                swr_free(&d.resample);
        }
    }
    // FFmpeg counts the duration in microseconds, so 12500000 becomes 12.5 s; 0 stands for
    // unknown.
    double length = 0;
    if (d.format->duration != AV_NOPTS_VALUE && d.format->duration > 0)
        length = static_cast<double>(d.format->duration) / AV_TIME_BASE;
    const AVRational videoBase = d.format->streams[d.videoStream]->time_base;
    const AVRational audioBase =
        d.audioStream >= 0 ? d.format->streams[d.audioStream]->time_base : AVRational{1, 1};
    // The size at opening is the size of each picture handed out, even if later frames differ. The
    // limit of 4096 a side keeps one picture to 64 MiB of RGBA.
    const int width = d.video->width, height = d.video->height;
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return fail("bad picture size");

    uint64_t serial = 0;   // the seek this run decodes for
    double dropBefore = 0; // frames before this time (after a seek) are not shown
    std::vector<int16_t> samples;

    // Converts d.frame to RGBA and queues it, waiting while the queue is full. False means that no
    // scaler could be made, which ends the run; a frame dropped for a seek or a stop still returns
    // true.
    auto takeVideoFrame = [&]() -> bool {
        const int64_t pts = d.frame->best_effort_timestamp;
        const double t = pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts) * av_q2d(videoBase);
        // A seek lands at a point before its target, so the frames on the way are decoded but
        // dropped. After a seek to 5.0 those before 4.92 go; the slack keeps a picture that began
        // just before the target.
        if (t < dropBefore - 0.08) return true;
        d.scale = sws_getCachedContext(d.scale, d.frame->width, d.frame->height,
                                       static_cast<AVPixelFormat>(d.frame->format), width, height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!d.scale) return false;
        VideoFrame out;
        {
            // Waits for room first, then releases the lock so that the slow conversion does not
            // hold up the main and audio threads. A seek may come in meanwhile, which is why the
            // serial is compared again before the push.
            std::unique_lock lock(s.mutex);
            s.wake.wait(lock,
                        [&] { return s.stop || s.frames.size() < kFrameQueue || s.seekSerial != serial; });
            if (s.stop || s.seekSerial != serial) return true;
            if (!s.spare.empty()) {
                out = std::move(s.spare.back());
                s.spare.pop_back();
            }
        }
        out.width = width;
        out.height = height;
        out.time = t;
        out.rgba.resize(static_cast<size_t>(width) * height * 4);
        uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
        int strides[4] = {width * 4, 0, 0, 0};
        sws_scale(d.scale, d.frame->data, d.frame->linesize, 0, d.frame->height, planes, strides);
        std::lock_guard lock(s.mutex);
        if (s.seekSerial != serial) return true;
        s.frames.push_back(std::move(out));
        s.decodedUntil = std::max(s.decodedUntil, t);
        // Ready waits for a converted picture, not just for opened streams, so a player that sees
        // it has something to show.
        if (s.status == Status::Opening) {
            s.status = Status::Ready;
            s.length = length > 0 ? length : t;
        }
        return true;
    };
    // Converts d.frame to the mixer's rate and appends it. It never waits for room, since that
    // would also stall the packets the pictures come from.
    auto takeAudioFrame = [&]() {
        if (!d.resample) return;
        const int64_t pts = d.frame->best_effort_timestamp;
        const double t = pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts) * av_q2d(audioBase);
        if (t < dropBefore - 0.05) return;
        // An upper bound that counts samples still held in the resampler; `got` may be smaller, so
        // just got * 2 values are queued. From 44100 to 48000 Hz, 1024 samples become about 1115.
        const int most = swr_get_out_samples(d.resample, d.frame->nb_samples);
        if (most <= 0) return;
        samples.resize(static_cast<size_t>(most) * 2);
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(samples.data())};
        const int got = swr_convert(d.resample, out, most,
                                    const_cast<const uint8_t**>(d.frame->extended_data), d.frame->nb_samples);
        if (got <= 0) return;
        std::lock_guard lock(s.mutex);
        if (s.seekSerial != serial) return;
        s.hasSound = true;
        s.sound.insert(s.sound.end(), samples.begin(), samples.begin() + got * 2);
        if (s.sound.size() > s.soundLimit)
            s.sound.erase(s.sound.begin(),
                          s.sound.begin() + static_cast<std::ptrdiff_t>(s.sound.size() - s.soundLimit));
    };
    // One packet can yield no frame or several, so this takes frames until the codec wants more
    // input (EAGAIN) or has been emptied (EOF). Other codec errors, or a picture that cannot be
    // scaled, return false.
    auto drain = [&](AVCodecContext* c, bool video) -> bool {
        while (true) {
            int got = avcodec_receive_frame(c, d.frame);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
            if (got < 0) return false;
            if (video) {
                if (!takeVideoFrame()) return false;
            } else {
                takeAudioFrame();
            }
            av_frame_unref(d.frame);
            if (s.stop) return true;
        }
    };

    while (!s.stop) {
        {
            std::unique_lock lock(s.mutex);
            if (s.seekSerial != serial) {
                serial = s.seekSerial;
                dropBefore = s.seekTo.value_or(0);
                s.seekTo.reset();
                lock.unlock();
                const int64_t target = static_cast<int64_t>(dropBefore * AV_TIME_BASE);
                // If the target cannot be reached, the start is tried, and dropBefore then
                // discards the pictures up to the target.
                if (av_seek_frame(d.format, -1, target, AVSEEK_FLAG_BACKWARD) < 0)
                    av_seek_frame(d.format, -1, 0, AVSEEK_FLAG_BACKWARD);
                // The codecs may still hold frames of the old position, which would otherwise come
                // out after the seek.
                avcodec_flush_buffers(d.video);
                if (d.audio) avcodec_flush_buffers(d.audio);
                continue;
            }
            if (s.ended) {
                // At the end: wait for a seek (a loop or a restart) or the end of the player.
                s.wake.wait(lock, [&] { return s.stop || s.seekSerial != serial; });
                continue;
            }
        }
        r = av_read_frame(d.format, d.packet);
        if (r < 0) {
            if (s.stop) break;
            // The end (or a lost stream): flush what the decoders hold.
            avcodec_send_packet(d.video, nullptr);
            drain(d.video, true);
            if (d.audio) {
                avcodec_send_packet(d.audio, nullptr);
                drain(d.audio, false);
            }
            // A codec that was told of the end takes no more packets until it is flushed, and a
            // loop needs it again.
            avcodec_flush_buffers(d.video);
            if (d.audio) avcodec_flush_buffers(d.audio);
            std::lock_guard lock(s.mutex);
            // A seek during the draining makes this end outdated; setting `ended` now would undo
            // what follow has just cleared.
            if (s.seekSerial != serial) continue;
            if (s.status == Status::Opening) {
                s.status = Status::Failed;
                s.error = r == AVERROR_EOF ? "no picture could be decoded" : "read failed: " + avError(r);
            }
            s.ended = true;
            if (r != AVERROR_EOF) engine::Log::warning("video: stream lost: " + avError(r));
            continue;
        }
        bool ok = true;
        if (d.packet->stream_index == d.videoStream) {
            // A packet the codec rejects is skipped and reading goes on; a failed drain of the
            // pictures stops the run.
            if (avcodec_send_packet(d.video, d.packet) >= 0) ok = drain(d.video, true);
        } else if (d.audio && d.packet->stream_index == d.audioStream) {
            if (avcodec_send_packet(d.audio, d.packet) >= 0) drain(d.audio, false);
        }
        av_packet_unref(d.packet);
        if (!ok) return fail("cannot convert its pictures");
    }
}

// Hooks in only when the mixer runs in signed 16-bit stereo, the layout mixSound works on.
// Otherwise the rate stays 0 and videos play without sound.
FfmpegVideoBackend::FfmpegVideoBackend() {
    av_log_set_level(AV_LOG_QUIET);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS && channels == 2) {
        sound_.rate = rate;
        Mix_SetPostMix(&FfmpegVideoBackend::postMix, this);
        hooked_ = true;
    }
}

FfmpegVideoBackend::~FfmpegVideoBackend() {
    if (hooked_) Mix_SetPostMix(nullptr, nullptr);
}

std::shared_ptr<engine::DecodedVideo> FfmpegVideoBackend::open(const std::string& source) {
    auto video = std::make_shared<FfmpegVideo>(source, sound_);
    if (hooked_) {
        std::lock_guard lock(mutex_);
        // Clears out videos that are gone, so the list does not grow with each link opened.
        std::erase_if(videos_, [](const std::weak_ptr<FfmpegVideo::Shared>& v) { return v.expired(); });
        videos_.push_back(video->sound());
    }
    return video;
}

void FfmpegVideoBackend::postMix(void* self, uint8_t* stream, int bytes) {
    auto* backend = static_cast<FfmpegVideoBackend*>(self);
    // Holding shared references keeps each block alive while it is mixed, even if its video is
    // dropped meanwhile. The backend's mutex is released before a video's own is taken, so open is
    // not held up by the mixing.
    std::vector<std::shared_ptr<FfmpegVideo::Shared>> playing;
    {
        std::lock_guard lock(backend->mutex_);
        for (const auto& v : backend->videos_)
            if (auto p = v.lock()) playing.push_back(std::move(p));
    }
    for (const auto& v : playing)
        FfmpegVideo::mixSound(*v, reinterpret_cast<int16_t*>(stream), bytes / 4);
}

} // namespace app
