/*
 * Builds a shared clip that callers can only read, with NaN, infinite and negative lengths stored
 * as 0.
 */
#include "engine/video/VideoClip.h"

#include <cmath>

namespace engine {

VideoClipPtr makeVideoClip(std::string name, double length, std::string path) {
    auto clip = std::make_shared<VideoClip>();
    clip->name = std::move(name);
    clip->length = std::isfinite(length) && length > 0 ? length : 0.0;
    clip->path = std::move(path);
    return clip;
}

} // namespace engine
