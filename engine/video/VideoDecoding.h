// The hook a front-end plugs a video decoder into: players open their links through it and keep it told
// where they stand. Without one (tests, headless tools) links behave as the link table says.
#pragma once

#include <memory>
#include <string>

namespace engine {

// One opened video. Its methods may be called from the main thread while the back-end decodes elsewhere.
class DecodedVideo {
public:
    enum class Status {
        Opening, // opening or decoding the first frame
        Ready,   // the first frame is decoded and the length known
        Failed,  // it cannot be opened or decoded
    };
    virtual ~DecodedVideo() = default;
    virtual Status status() const = 0;
    // Seconds of video (the container's duration), once ready.
    virtual double length() const = 0;
    // Why it failed, for the log.
    virtual std::string error() const = 0;
    // Seconds decoded so far from the start; the length once the stream has ended.
    virtual double decodedUntil() const = 0;
    // Where the player stands, once a frame: the picture and sound follow `time`; sound plays only while
    // `playing`, at `volume` (0..1).
    virtual void follow(double time, bool playing, float volume) = 0;
};

// Opens links: a file path, a file:// address or an http(s):// address.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    // Start opening a link; never null (a link it cannot open gives a video that fails).
    virtual std::shared_ptr<DecodedVideo> open(const std::string& source) = 0;
};

} // namespace engine
