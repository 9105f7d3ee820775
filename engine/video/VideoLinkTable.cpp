#include "engine/video/VideoLinkTable.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
using Json = nlohmann::ordered_json;

std::optional<double> seconds(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    double s = v.get<double>();
    if (!std::isfinite(s)) return std::nullopt;
    return std::max(s, 0.0);
}

// An entry of content JSON, or none when it is malformed.
std::optional<VideoLinkInfo> readEntry(const Json& v, const VideoLinkDefaults& d) {
    VideoLinkInfo info{d.readyAfter, d.duration, {}};
    if (v.is_number()) {
        auto s = seconds(v);
        if (!s) return std::nullopt;
        info.duration = *s;
        return info;
    }
    if (!v.is_object()) return std::nullopt;
    if (auto it = v.find("duration"); it != v.end()) {
        auto s = seconds(*it);
        if (!s) return std::nullopt;
        info.duration = *s;
    }
    if (auto it = v.find("readyAfter"); it != v.end()) {
        if (it->is_null() || (it->is_string() && it->get_ref<const std::string&>() == "never")) {
            info.readyAfter.reset();
        } else if (auto s = seconds(*it)) {
            info.readyAfter = *s;
        } else {
            return std::nullopt;
        }
    }
    if (auto it = v.find("title"); it != v.end() && it->is_string()) info.title = it->get_ref<const std::string&>();
    return info;
}
} // namespace

void VideoLinkTable::set(std::string link, VideoLinkInfo info) {
    if (link.empty()) return;
    if (!std::isfinite(info.duration) || info.duration < 0) info.duration = 0;
    if (info.readyAfter && !(std::isfinite(*info.readyAfter) && *info.readyAfter >= 0)) info.readyAfter = 0.0;
    links_.insert_or_assign(std::move(link), std::move(info));
}

void VideoLinkTable::remove(std::string_view link) {
    if (auto it = links_.find(link); it != links_.end()) links_.erase(it);
}

const VideoLinkInfo* VideoLinkTable::find(std::string_view link) const {
    auto it = links_.find(link);
    return it == links_.end() ? nullptr : &it->second;
}

bool VideoLinkTable::isEmpty(std::string_view link) const {
    return link.empty() || (!find(link) && !defaults_.unmappedUsesDefaults);
}

VideoLinkInfo VideoLinkTable::resolve(std::string_view link) const {
    if (const VideoLinkInfo* info = find(link)) return *info;
    if (isEmpty(link)) return VideoLinkInfo{0.0, 0.0, {}};
    return VideoLinkInfo{defaults_.readyAfter, defaults_.duration, {}};
}

int VideoLinkTable::read(const Json& value) {
    int n = 0;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key().empty()) continue;
            if (auto info = readEntry(it.value(), defaults_)) {
                set(it.key(), std::move(*info));
                ++n;
            }
        }
    } else if (value.is_array()) {
        for (const auto& e : value) {
            if (!e.is_object()) continue;
            auto link = e.find("link");
            if (link == e.end() || !link->is_string() || link->get_ref<const std::string&>().empty()) continue;
            if (auto info = readEntry(e, defaults_)) {
                set(link->get<std::string>(), std::move(*info));
                ++n;
            }
        }
    }
    return n;
}

} // namespace engine
