// What the audio system played and stopped, for tests and the debug overlay.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Kinds of recorded audio events.
enum class AudioEventKind {
    Play,   // a clip or one-shot started
    Stop,   // stop() on a sounding or paused source, its deactivation or its destruction
    Pause,  // pause() on a sounding source
    Resume, // resume() on a paused source
    End,    // a clip or one-shot played to its end
};

// One recorded event.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    double time = 0;    // world time of the frame it happened in
    std::string source; // name of the source's object
    std::string clip;   // clip name (Stop, Pause, Resume: the main clip's, possibly empty)
    float volume = 0;   // the source's volume times the one-shot scale, before muting
    bool muted = false; // the source was muted
    bool loop = false;  // a looping main clip
    bool oneShot = false;
};

// An ordered record of audio events, bounded so a long desktop session does not grow without end.
class AudioRecorder {
public:
    // Most events kept by default; the oldest go first.
    static constexpr size_t kDefaultLimit = 10000;

    // Every event kept, oldest first.
    const std::deque<AudioEvent>& events() const { return events_; }
    // The Play events, oldest first.
    std::vector<AudioEvent> plays() const;
    // Names of the clips played, in order.
    std::vector<std::string> playedClips() const;
    // How many times the clip of that name was played.
    int countPlays(std::string_view clip) const;
    // Forget every event.
    void clear() { events_.clear(); }
    // Record events or not (on by default).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Keep at most `limit` events (at least one).
    void setLimit(size_t limit);
    // Append an event (the audio system calls this).
    void add(AudioEvent event);

private:
    std::deque<AudioEvent> events_;
    size_t limit_ = kDefaultLimit;
    bool enabled_ = true;
};

} // namespace engine
