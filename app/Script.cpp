/*
 * Turns script text into a time-ordered list of actions and plays that list back as per-frame
 * events. parseScript() splits each line into words, reads the time and leaves the rest to
 * readAction(), whose returned text is empty on success. ScriptPlayer::frame() then walks the
 * sorted list with next_, while gesture_ holds a tap or drag between its press and its release. As
 * long as gesture_ is set, next_ does not advance, which is how later actions get delayed.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace app {

namespace {

// Frame times are sums of steps: a time this close to an action's counts as reached.
constexpr double kTimeSlack = 1e-9;

// Splitting on whitespace drops the original spacing, so no argument can hold a run of blanks. A
// "#" inside a word, as in "a#b", stays part of it.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    // A word starting with "#" begins a comment to the end of the line.
    while (in >> w && !w.starts_with('#'))
        out.push_back(w);
    return out;
}

// The whole text must be used up, so "3x" is no number. from_chars also accepts "inf" and "nan",
// which the finite test turns away before they can reach a time or a coordinate.
bool number(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Reads `count` numbers from words[first...]; false when any is missing or no number.
bool numbers(const std::vector<std::string>& w, size_t first, size_t count, double* out) {
    // Surplus words fail as well: a tap at a point needs exactly 3 + 2 = 5 words, so "at 1 tap 1 2
    // 3" with six is refused. This also keeps the indexing below in range.
    if (w.size() != first + count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!number(w[first + i], out[i])) return false;
    return true;
}

std::string secondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

engine::Vec2 point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The action of one line's words (after "at SECONDS"), or the fault.
std::string readAction(const std::vector<std::string>& w, ScriptAction& a) {
    // The caller has already checked that there are at least three words.
    const std::string& verb = w[2];
    double v[5] = {};
    // A single argument is a name unless it reads as a number; "tap 3" falls through to the
    // two-number form and fails there, so a mistyped point is not taken for an object.
    if (verb == "tap") {
        a.kind = ScriptAction::Kind::Tap;
        if (w.size() == 4 && !number(w[3], v[0]))
            a.target = w[3];
        else if (numbers(w, 3, 2, v))
            a.from = a.to = point(v[0], v[1]);
        else
            return "tap needs X Y or an object NAME";
    } else if (verb == "drag") {
        if (!numbers(w, 3, 5, v) || v[4] < 0) return "drag needs X1 Y1 X2 Y2 SECONDS";
        a.kind = ScriptAction::Kind::Drag;
        a.from = point(v[0], v[1]);
        a.to = point(v[2], v[3]);
        a.seconds = v[4];
    } else if (verb == "back" || verb == "quit") {
        if (w.size() != 3) return verb + " takes nothing more";
        a.kind = verb == "back" ? ScriptAction::Kind::Back : ScriptAction::Kind::Quit;
    } else if (verb == "type") {
        if (w.size() < 4) return "type needs TEXT";
        a.kind = ScriptAction::Kind::Type;
        for (size_t i = 3; i < w.size(); ++i)
            a.file += (i > 3 ? " " : "") + w[i];
    } else if (verb == "screenshot") {
        if (w.size() != 4) return "screenshot needs one FILE (without spaces)";
        a.kind = ScriptAction::Kind::Screenshot;
        a.file = w[3];
    } else {
        return "unknown action \"" + verb + "\"";
    }
    return {};
}

} // namespace

ScriptParse parseScript(std::string_view text) {
    ScriptParse r;
    size_t lineNo = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        const std::string_view line = text.substr(0, eol);
        // The last line may lack a newline. Without this case npos + 1 would wrap to 0 and the
        // same line would be read forever.
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        ++lineNo;
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        ScriptAction a;
        std::string fault;
        // The size test must come first, since it guards w[0] and w[1].
        if (w.size() < 3 || w[0] != "at" || !number(w[1], a.at) || a.at < 0)
            fault = "expected \"at SECONDS ACTION ...\"";
        else
            fault = readAction(w, a);
        if (!fault.empty()) {
            // A script is taken whole or not at all: actions read before the fault are dropped.
            r.actions.clear();
            r.error = "line " + std::to_string(lineNo) + ": " + fault;
            return r;
        }
        r.actions.push_back(std::move(a));
    }
    // Playback stops looking at the first action that is not yet due, so it relies on this order;
    // a stable sort keeps file order within one time.
    std::stable_sort(r.actions.begin(), r.actions.end(),
                     [](const ScriptAction& x, const ScriptAction& y) { return x.at < y.at; });
    return r;
}

std::vector<ScriptEvent> ScriptPlayer::frame(double now, const ScriptTargetResolver& resolve) {
    using Kind = ScriptEvent::Kind;
    std::vector<ScriptEvent> out;
    // A gesture in progress holds the pointer: later actions wait for its release.
    if (gesture_) {
        const ScriptAction& a = gesture_->action;
        const double elapsed = now - gesture_->start;
        // A tap lets go in the next frame however little time has passed, a drag once its seconds
        // are over. A drag of 0 seconds also ends here on the next frame, before the division
        // below.
        if (gesture_->releaseNext || elapsed >= a.seconds - kTimeSlack) {
            // Nothing else this frame: a press in the frame of a release would reach the same input step.
            out.push_back({Kind::Release, a.to, {}});
            gesture_.reset();
            return out;
        } else {
            // Half way, 0.05 s into a 0.1 s drag, f is 0.5. The lower bound holds the pointer at
            // the start point if the clock steps back.
            const float f = static_cast<float>(std::max(elapsed / a.seconds, 0.0));
            out.push_back({Kind::Move, a.from + (a.to - a.from) * f, {}});
            return out;
        }
    }
    // Several due actions can play in one frame, but a press sets gesture_ and ends the loop.
    while (!gesture_ && next_ < actions_.size() && actions_[next_].at <= now + kTimeSlack) {
        ScriptAction a = actions_[next_++];
        if (!a.target.empty()) {
            // Looked up when the tap is due, not at parsing, so an object that has moved is hit
            // where it is now. next_ has already moved on, so a missing object is not tried again.
            std::optional<engine::Vec2> at = resolve ? resolve(a.target) : std::nullopt;
            if (!at) {
                faults_.push_back("at " + secondsText(a.at) + ": no object " + a.target + " to tap");
                continue;
            }
            a.from = a.to = *at;
        }
        switch (a.kind) {
        case ScriptAction::Kind::Tap:
        case ScriptAction::Kind::Drag:
            out.push_back({Kind::Press, a.from, {}});
            // Timed from this frame rather than from a.at, so a drag that starts late still takes
            // its full length.
            gesture_ = Gesture{a, now, a.kind == ScriptAction::Kind::Tap};
            break;
        case ScriptAction::Kind::Back:
            out.push_back({Kind::Back, {}, {}});
            break;
        case ScriptAction::Kind::Screenshot:
            out.push_back({Kind::Screenshot, {}, a.file});
            break;
        case ScriptAction::Kind::Quit:
            out.push_back({Kind::Quit, {}, {}});
            break;
        case ScriptAction::Kind::Type:
            out.push_back({Kind::Type, {}, a.file});
            break;
        }
    }
    return out;
}

} // namespace app
