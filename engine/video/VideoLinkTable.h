// The offline stand-in for the video service: for each link, when it would be ready and how long it runs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Seconds a player waits for a link to become ready before it gives the video up.
inline constexpr double kVideoReadyTimeoutSeconds = 15.0;
// Seconds from preload to ready of a link whose entry does not say.
inline constexpr double kDefaultVideoReadyAfter = 0.5;
// Seconds of video of a link whose entry does not say.
inline constexpr double kDefaultVideoDuration = 10.0;

// How a link behaves on this machine.
struct VideoLinkInfo {
    std::optional<double> readyAfter = kDefaultVideoReadyAfter; // seconds from preload to ready; none: never
    double duration = kDefaultVideoDuration;                    // seconds of video
    std::string title; // shown on the placeholder (the link when empty)
};

// What content says of a link; what it leaves out takes the table's defaults.
struct VideoLinkContent {
    std::optional<double> readyAfter; // seconds from preload to ready
    bool neverReady = false;          // the link never becomes ready (wins over readyAfter)
    std::optional<double> duration;   // seconds of video
    std::string title;
};

// Values of entries that do not say, and what an unmapped link does.
struct VideoLinkDefaults {
    double readyAfter = kDefaultVideoReadyAfter;
    double duration = kDefaultVideoDuration;
    // Unmapped links behave as entries with the defaults (a demo without a table) instead of as empty.
    bool unmappedUsesDefaults = false;
};

// Maps links to their behaviour. The empty link, and an unmapped one unless the defaults say otherwise,
// is an empty video: ready in the first step after its preload, 0 s long, so it finishes in the first step
// after play. That keeps a lesson moving the way a skipped video does, instead of holding it for the
// ready time-out.
class VideoLinkTable {
public:
    // Map a link (the empty link cannot be mapped).
    void set(std::string link, VideoLinkInfo info);
    // Unmap a link.
    void remove(std::string_view link);
    // Unmap every link.
    void clear() {
        links_.clear();
        sources_.clear();
    }
    // Number of mapped links.
    size_t size() const { return links_.size(); }
    // The entry of a mapped link, or nullptr.
    const VideoLinkInfo* find(std::string_view link) const;
    // How a link behaves: its entry, the defaults or the empty video.
    VideoLinkInfo resolve(std::string_view link) const;
    // Whether a link plays as the empty video.
    bool isEmpty(std::string_view link) const;
    // Values used for what entries and unmapped links leave out.
    const VideoLinkDefaults& defaults() const { return defaults_; }
    void setDefaults(const VideoLinkDefaults& defaults) { defaults_ = defaults; }
    // Map a link as content describes it, the defaults filling what it leaves out (at this call).
    void setFromContent(std::string link, const VideoLinkContent& content);
    // The file or address a video back-end decodes for a link (set apart from its entry; empty to unset).
    void setSource(std::string link, std::string source);
    // A link's source, or "" when none is set.
    std::string_view source(std::string_view link) const;

private:
    std::map<std::string, VideoLinkInfo, std::less<>> links_;
    std::map<std::string, std::string, std::less<>> sources_;
    VideoLinkDefaults defaults_;
};

} // namespace engine
