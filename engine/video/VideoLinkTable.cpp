/*
 * Holds link entries and decoder sources in two separate maps, so a link with only a source still
 * counts as unmapped. Entries are cleaned when they are set, and resolve() turns a link into its
 * entry, the empty video or the defaults.
 */
#include "engine/video/VideoLinkTable.h"

#include <cmath>

namespace engine {

void VideoLinkTable::set(std::string link, VideoLinkInfo info) {
    if (link.empty()) return;
    if (!std::isfinite(info.duration) || info.duration < 0) info.duration = 0;
    // No value means never ready and is kept; a negative or non-finite one becomes 0, ready at
    // once.
    if (info.readyAfter && !(std::isfinite(*info.readyAfter) && *info.readyAfter >= 0)) info.readyAfter = 0.0;
    links_.insert_or_assign(std::move(link), std::move(info));
}

void VideoLinkTable::remove(std::string_view link) {
    if (auto it = links_.find(link); it != links_.end()) links_.erase(it);
    if (auto it = sources_.find(link); it != sources_.end()) sources_.erase(it);
}

// The pointer leads into the map: it ends when the link is removed, while setting the link again
// changes the entry in place.
const VideoLinkInfo* VideoLinkTable::find(std::string_view link) const {
    auto it = links_.find(link);
    return it == links_.end() ? nullptr : &it->second;
}

bool VideoLinkTable::isEmpty(std::string_view link) const {
    return link.empty() || (!find(link) && !defaults_.unmappedUsesDefaults);
}

void VideoLinkTable::setSource(std::string link, std::string source) {
    if (source.empty())
        sources_.erase(link);
    else if (!link.empty())
        sources_[std::move(link)] = std::move(source);
}

std::string_view VideoLinkTable::source(std::string_view link) const {
    auto it = sources_.find(link);
    return it == sources_.end() ? std::string_view() : std::string_view(it->second);
}

VideoLinkInfo VideoLinkTable::resolve(std::string_view link) const {
    if (const VideoLinkInfo* info = find(link)) return *info;
    if (isEmpty(link)) return VideoLinkInfo{0.0, 0.0, {}};
    // Reached only by a non-empty, unmapped link while unmappedUsesDefaults is on.
    return VideoLinkInfo{defaults_.readyAfter, defaults_.duration, {}};
}

void VideoLinkTable::setFromContent(std::string link, const VideoLinkContent& content) {
    VideoLinkInfo info{content.readyAfter.value_or(defaults_.readyAfter),
                       content.duration.value_or(defaults_.duration), content.title};
    if (content.neverReady) info.readyAfter.reset();
    set(std::move(link), std::move(info));
}

} // namespace engine
