// Video clips shipped with the app (the teacher's idle loops): a name, a length and a file.
#pragma once

#include <memory>
#include <string>

namespace engine {

// A local video.
struct VideoClip {
    std::string name;
    double length = 0; // seconds
    std::string path;  // the file, for a front-end that can show it; may be empty
};

// How clips are passed around; a null clip shows nothing and lasts 0 s.
using VideoClipPtr = std::shared_ptr<const VideoClip>;

// A clip; a negative or non-finite length reads as 0.
VideoClipPtr makeVideoClip(std::string name, double length, std::string path = {});

} // namespace engine
